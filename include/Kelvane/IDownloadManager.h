#pragma once

#include <Kelvane/DownloadRecords.h>

#include <cstdint>
#include <string>

namespace Kelvane
{

/// What a download notification reports. Only the platform knows what the numbered states mean. None of them ends a
/// download: it counts as running until it has finished or is stopped.
namespace DownloadState
{
constexpr int32_t Progress = 0; ///< Also sent, with nothing done, whenever a record file is complete.
constexpr int32_t File = 1;     ///< Brings `strFilePath` and `iStateValue`.
constexpr int32_t State2 = 2;   ///< States 2 to 12 are the platform's status codes 130 to 140.
constexpr int32_t State13 = 13; ///< Status code 80.
constexpr int32_t State14 = 14; ///< Status code 168.
constexpr int32_t State15 = 15; ///< Status codes 380 and 381.
} // namespace DownloadState

/// What a progress notification has in place of a percentage. The percentage is of the bytes that the platform counts
/// for the whole download so far, and each further file of a download by time adds its own: over several files it
/// reaches 100 at the end of each and then goes on from lower (25 50 75 100, 0 as the file completes, 62 75 87 100).
namespace DownloadPercent
{
constexpr int32_t Finished = -1;
constexpr int32_t Unknown = -2; ///< The platform does not know the total.
} // namespace DownloadPercent

/// The result of a start that started nothing.
constexpr int32_t NoDownload = 0;

class IDownloadManagerObserver
{
public:
    struct Param
    {
        int32_t iState = DownloadState::Progress;
        int32_t iStatusValue = 0; ///< The platform's; -1 with `Progress` when the download has finished.
        std::string strText;      ///< The platform's.
        int32_t iSequence = 0;
        int32_t iPercent = 0;         ///< `Progress` only: the percentage, or a `DownloadPercent`.
        int64_t iDownloadedBytes = 0; ///< `Progress` only.
        std::string strFilePath;      ///< `Progress` and `File` only.
        int64_t iStateValue = 0;      ///< `File` only.
        int64_t iReserved1 = 0;
        int64_t iReserved2 = 0;
        int32_t iReserved3 = 0;
        int32_t iSdkHandle = 0;
    };

    virtual void Notify(const Param& struParam) = 0;

protected:
    ~IDownloadManagerObserver() = default;
};

/// Copies recordings to local files. Unlike the other features, it calls the platform on the caller's thread. Any
/// thread may call it, also several at once, but no call may begin while or after it is destroyed; one that is running
/// then ends safely. Its observers hear only of its own downloads.
///
/// A start gives the download's sequence, which is above 0; `NoDownload` when nothing was started; or
/// `ResultCode::Refused` for a null argument. It keeps none of its pointers. Notifications with that sequence follow
/// as the platform reports, until the download has finished or a stop of it has begun, and only to the observers of
/// the manager that started it. One that was already on its way to the loop by then still arrives, even after a new
/// download has been given the same sequence. A progress notification's `strFilePath` names the file that it is of,
/// but for the one that is sent as a record file completes, whose `strFilePath` is empty. A sequence that the platform
/// writes back is the download's only when it is above 0: with 0 or below, the start gives `NoDownload`.
/// Destroying the manager stops the downloads that still run and that no stop is stopping, also that of a start which
/// has not returned yet on another thread, unless the platform has said that it finished: that start then gives
/// `NoDownload`.
class IDownloadManager
{
public:
    /// Not for the host: give the object back to the resource manager.
    virtual ~IDownloadManager() = default;
    /// Unique in the process. The notifications do not carry it.
    virtual int32_t GetObjectId() = 0;

    /// From the device, or from central storage, where the files that meet the range are fetched one after the other.
    /// Any other source starts nothing, and neither does a list without such a file. A file after the first that has no
    /// name leaves a gap. A file of the list whose begin is after its end holds nothing to fetch: it is passed over as
    /// a skipped one is, whether it would come first or next, so the files after it are still fetched and the platform
    /// is never asked a reversed file. Without the host's group manager the times go to the platform unconverted. A
    /// range whose begin lies after its end meets nothing: whatever the source, it calls nothing and gives
    /// `NoDownload`. The range is held to the times a recording can have (RecordFile.h).
    virtual int32_t StartDownloadParamByTime(const std::string& strChannelId, DownloadTimeParam* pTime,
                                             DownloadRecordParam* pDownload) = 0;
    /// One file from any storage; a cloud file from its `tPlayTime` on, held within the file. Refused when a host
    /// manager is missing. Its times are held to those a recording can have (RecordFile.h); a file whose begin is after
    /// its end calls nothing and gives `NoDownload`.
    virtual int32_t StartDownloadParamByFile(const std::string& strChannelId, PlaybackFileParam* pFile,
                                             DownloadRecordParam* pDownload) = 0;

    // These three give the platform's result. A stop reaches only a download that this manager holds: one whose start
    // gave the sequence and which has neither finished nor begun to be stopped, or one whose start has not returned yet
    // once a notification has given that sequence. It forgets the download even when the platform refuses, and what the
    // platform reports of it once the stop has begun is not told. The platform gives the numbers of ended downloads
    // again, to this manager or another, so a stop of any other sequence calls nothing, forgets nothing and gives
    // `ResultCode::Refused`. So do a pause and a resume. When the platform gives a number again while a stop, pause or
    // resume of it is inside its platform call (the download finishes there and a start of this manager gets the same
    // number), that call may reach the new download: a stop then ends it. Closing that gap would take a lock across the
    // platform call.
    virtual int32_t StopDownload(int32_t iSequence) = 0;
    virtual int32_t PauseDownload(int32_t iSequence) = 0;
    virtual int32_t ResumeDownload(int32_t iSequence) = 0;

    /// Whether any download was started and has neither finished nor been stopped.
    virtual bool IsDownloading() = 0;
    /// Asks the platform for the progress of each such download. One that gets no answer is left out. A download by
    /// time from central storage goes to the platform file by file, so its answer has `iDownloadType`
    /// `DownloadType::ByFile`, and it is named by the record file that is being fetched: its range, `iFileKey` and
    /// `strFileText` are that file's.
    virtual DownloadTaskMap GetDownloadInfos() = 0;

    // These three do nothing, and give an empty map and 0.
    virtual DownloadTaskMap GetBlankDownloadInfos() = 0;
    virtual int32_t SetReserved() = 0;
    virtual void DoReserved() = 0;

    /// The observer is borrowed until it is unregistered or this object is destroyed. False for null.
    virtual bool RegisterObserver(IDownloadManagerObserver* pObserver) = 0;
    /// Gives true, also for an observer that is not registered.
    virtual bool UnRegisterObserver(IDownloadManagerObserver* pObserver) = 0;
};

} // namespace Kelvane
