#pragma once

#include <Kelvane/IRecordDataObserver.h>
#include <Kelvane/RecordFile.h>
#include <Kelvane/RecordQuery.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Kelvane
{

/// Searches recordings and keeps what it finds, for one search view.
///
/// The result is kept three times: raw, as the searches filed it; filtered, which the lookups read; and for display,
/// which is the filtered result with the one-second gaps between records of central storage closed. The last two
/// follow the raw result after each answer of a search by time and after each change of a filter, so a new search
/// leaves the old result readable until its first answer. A one-second gap is left by a record that begins in the
/// second after the end of the record before it in its channel's list, such as [100, 200] and then [201, 300]. As both
/// ends are included, no second is missing between them; the display result shows the later one from 200, so that the
/// two share a second.
///
/// A search by time, an alarm query or a month calendar discards all the object's work that has not begun, except
/// deletions and intelligent searches. An answer that a newer request of its kind has overtaken is not reported,
/// unless it was already on its way to the loop when the newer request began: compare the request number that a
/// notification carries with the one that the latest request gave.
///
/// Any thread may call it, but no call may begin while or after it is destroyed; one that is running then ends safely.
///
/// Arguments are copied, and outputs belong to the caller. A null pointer changes nothing and gives false or 0, unless
/// the operation allows it. Where several records qualify, the first in the order of the result is taken.
class IRecordData
{
public:
    /// Not for the host: give the object back to the resource manager.
    virtual ~IRecordData() = default;
    /// The id in this object's notifications.
    virtual int32_t GetObjectId() = 0;

    /// Starts a new result and gives the request number. `ChannelAnswered` follows for each channel, in any order, and
    /// then `AllAnswered`; nothing follows without channels or without a group manager.
    ///
    /// The platform is asked for three days at a time, and at most 5000 records are taken from each answer. A channel's
    /// result is `NoRecord` when it has none. When queries fail it is the code of the last of them, and the records of
    /// the others are kept. The range is held to the times a recording can have (RecordFile.h), so [t, INT64_MAX] asks
    /// up to `LatestRecordTime` and ends after a bounded number of queries, and [INT64_MIN, t] asks from
    /// `EarliestRecordTime`. The range is judged in this order, and the platform is asked only after the last:
    /// 1. a range whose begin is not before its end, as given, is `Refused` wherever it lies, so [t, t] is not a search
    ///    of one second, and neither is [INT64_MAX, INT64_MAX] or [`OpenTime`, `OpenTime`];
    /// 2. one whose begin is before its end but that lies wholly outside those times has `NoRecord`;
    /// 3. one whose begin is not before its end once both are held and converted to UTC for the device is `Refused`
    ///    (so [-5, 0] and [`LatestRecordTime`, INT64_MAX], which hold to a moment).
    virtual uint32_t StartRecordQueryOfChannels(const RecordQueryChannelsParam& struParam) = 0;
    /// The same for one channel. With `bMerge` or `bAppend` the result stays, and only `Merged` or `Appended` follows.
    /// An appended answer replaces a set of the same channel and range that ends at the same time. When either of the
    /// two partly failed, it also replaces one that was asked of the same record source, whatever the platform fell
    /// back to, or whose records come from the same record sources; any other set is kept beside it.
    /// One that partly failed never displaces a complete set. The first append into an empty or cleared result, or
    /// into one whose range is (0, 0), as a batch search and the alarm records leave it, gives it the range of the
    /// search; a later one widens it. A merge keeps the range, and keeps each set sorted by begin,
    /// the merged records after cached ones that begin with them. A set that found no record takes the merged records
    /// and, unless it failed, becomes `Ok`.
    virtual uint32_t StartRecordQuery(const RecordQueryParam& struParam) = 0;
    /// Asks the platform to delete a recording, and leaves the result as it is. Gives 0; `Deleted` follows.
    virtual int32_t DeleteRecord(const RecordDeleteParam& struParam) = 0;
    /// As `StartRecordQueryOfChannels`, with a range and a source for each channel and none for the whole result.
    virtual uint32_t BatchStartRecordQuery(const std::vector<RecordQueryParam>& vecParams) = 0;

    /// Asks whether a cloud file is gone. Gives the request number, or `NoSequence` for a null file, which draws no
    /// number. The file's offsets run from its `tPlayTime`, held within the file, to its end; a file that ends before
    /// it begins is a moment. `CloudFileChecked` follows, provided there is a group manager.
    /// With `NoSequence` the number is drawn from those of the month calendars, and overtakes one that is under way.
    virtual uint32_t QueryOssFileExist(const std::string& strChannelId, const PlaybackFileParam* pFile,
                                       uint32_t iSequence) = 0;

    /// Replaces the raw result with the channel's alarm records. Gives the request number; `AlarmRecords` follows.
    /// The filters are not applied to them, so the lookups read the result before until a filter is next set; they
    /// then see the alarm records through both filters. These carry `StreamType::Any` and the platform's record types
    /// as they are (4 and 5 stay), so a `RecordTypeFilter` that keeps one stream type removes all of them.
    virtual uint32_t QueryAlarmRecords(const std::string& strChannelId) = 0;

    /// Asks on which days of the month around `tBeginTime` there are recordings. Gives the request number;
    /// `MonthStatus` follows for each channel.
    ///
    /// The year and month are read from `tBeginTime` as a date on the device's timeline, with no zone applied, and the
    /// platform is asked for that month of that year; the range of `MonthStatus` is counted on the same timeline. The
    /// calendar counts milliseconds in 64 bits, some 292 million years either side of 1970: a time beyond them counts
    /// as the first or the last month, and a range that would begin or end beyond them begins at the first or ends at
    /// the last whole second counted.
    virtual uint32_t QueryRecordMonthStatusBatch(const RecordQueryChannelsParam& struParam) = 0;
    /// The same for one channel.
    virtual uint32_t QueryRecordMonthStatus(const RecordQueryParam& struParam) = 0;

    /// Collects the analysed frames that touch a region, in place of those found before. Gives 0, or `IvsSearchBusy`
    /// while another such search runs. `IvsSearchEnded` follows; nothing announces a match.
    virtual uint32_t StartIvsRecordQuery(const IvsRecordQueryParam& struParam) = 0;
    /// Asks the platform to stop the latest intelligent search, running or not. Gives 0; `IvsSearchEnded` follows, and
    /// a search that was under way reports its own end too. Destroying the object stops on the platform each analysis
    /// that a search of it opened and that neither a stop nor a failed frame query has ended, also one that a start
    /// opened after a stop that came before it, and reports nothing.
    virtual int32_t StopIvsRecordQuery() = 0;

    /// Replaces the filtered and the display result, unfiltered, until they next follow the raw one.
    virtual void SetRecordFileSet(const RecordFileSet& struSet) = 0;

    /// Appends every record to the list.
    virtual bool GetRecordFiles(std::vector<RecordFileInfo>* pFiles) = 0;
    /// Adds the channel's first set to `*pSet`, with the result's range and query; false when there is none among the
    /// first `iSetCount`. An empty id replaces `*pSet` with the whole result.
    /// The record source is that of the latest answer. After an automatic search of several channels, set it to the
    /// `iRecordSource` of the channel's own files before a playback or a snapshot gets the set.
    virtual bool GetRecordChannelFiles(RecordFileSet* pSet, const std::string& strChannelId) = 0;
    /// The same by the second key of a batch.
    virtual bool GetRecordFilesBySecondKey(RecordFileSet* pSet, const std::string& strSecondKey) = 0;
    /// Appends every record of the display result to the list.
    virtual bool GetRecordFilesForDisplay(std::vector<RecordFileInfo>* pFiles) = 0;

    /// Empties the raw and the filtered result. The display result and the filters stay.
    virtual void ClearRecords() = 0;

    /// Replaces each list with the texts of the frames that have matched so far through that list of masks. Gives 0.
    virtual int32_t GetIvsResults(std::vector<std::string>* pResults1, std::vector<std::string>* pResults2,
                                  std::vector<std::string>* pResults3) = 0;

    /// Gives the raw and the filtered result this range, and removes the channel sets that were searched beyond it.
    /// Does nothing when either time is `OpenTime`.
    virtual void CropRecordsByTime(int64_t tBeginTime, int64_t tEndTime) = 0;

    /// Filters out the records whose `iRecordType` is mapped to false, now and in later answers of searches by time.
    virtual void SetRecordFilterAlarmTypes(const std::map<int32_t, bool>& mapAlarmTypes) = 0;
    /// Sets a `RecordTypeFilter`, now and for later answers of searches by time.
    virtual void SetRecordTypeFilter(const int32_t* pFilter) = 0;
    /// The filter that was set last; `None` at first.
    virtual int32_t GetRecordTypeFilter() = 0;
    /// The `iStreamType` of each record that covers the time.
    virtual std::vector<int32_t> GetCoveringRecordTypes(int64_t tTime) = 0;
    /// 1 when the latest filtering removed a record, else 0.
    virtual int32_t IsFilterApplied() = 0;

    // The next four compare only the lower 32 bits of the records' times.

    /// As `CheckRecordOfTime`, among the records of one stream type.
    virtual bool CheckRecordAtTimeByType(uint32_t tTime, const uint32_t* pStreamType, RecordFileSet* pSet,
                                         bool bToEnd) = 0;
    /// Whether a record shares a second with the range.
    virtual bool CheckRecordInRange(uint32_t tBeginTime, uint32_t tEndTime) = 0;
    /// Whether a record covers the time. `pSet` is null, or an empty set that receives the record. Its range then runs
    /// from the time to the record's end, or with `bToEnd` from the record's begin to the time.
    virtual bool CheckRecordOfTime(uint32_t tTime, RecordFileSet* pSet, bool bToEnd) = 0;
    /// Gives the file key and the name of the record that covers the time; without one 0, and the name stays.
    virtual int32_t GetRecordNameAt(uint32_t tTime, std::string* pFileName) = 0;

    /// Puts the record that begins nearest to the time, and its range, into an empty set. False when none begins less
    /// than `tTime` seconds away.
    virtual bool GetNearestRecord(uint64_t tTime, RecordFileSet* pSet) = 0;
    /// The nearest begin of a record by the same rule, or with `bBefore` the nearest end that is not after the time.
    virtual bool GetNearestTime(int64_t tTime, int64_t* pNearest, bool bBefore) = 0;

    /// The last segment that ends before the time; false when there is none. Segments join the display records of all
    /// channels that overlap or touch, and here records touch also when one begins in the second after the other ends.
    virtual bool GetPrevSegment(int64_t tTime, RecordedSegment* pSegment) = 0;
    /// The first segment that begins after the time; false when there is none.
    virtual bool GetNextSegment(int64_t tTime, RecordedSegment* pSegment) = 0;

    /// Whether the filtered result has a record.
    virtual bool HasAnyRecord() = 0;

    /// The observer is borrowed until it is unregistered or this object is destroyed. False for null.
    virtual bool RegisterObserver(IRecordDataObserver* pObserver) = 0;
    /// Gives true, also for an observer that is not registered.
    virtual bool UnRegisterObserver(IRecordDataObserver* pObserver) = 0;
};

} // namespace Kelvane
