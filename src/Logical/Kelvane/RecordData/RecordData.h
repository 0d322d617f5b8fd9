#pragma once

#include "Frame/FeatureObject.h"
#include "Frame/FileRequest.h"
#include "Frame/HostManagers.h"
#include "Frame/RequestCounter.h"
#include "RecordData/IvsSearch.h"
#include "RecordData/RecordCache.h"
#include "RecordData/RecordRequests.h"

#include <Kelvane/IRecordData.h>

#include <boost/smart_ptr/weak_ptr.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/lock_types.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/shared_mutex.hpp>

#include <vector>

namespace Kelvane
{

/// The implementation of IRecordData, where its operations are described.
///
/// The host's threads enter through those operations, and the pool's through the tasks. No two of its locks are held
/// together. Notifications are posted under the cache lock, so that they come in the order of the filings.
class CRecordData final : public CPostingObject<CRecordData, IRecordDataObserver>
{
public:
    CRecordData(int32_t iObjectHandle, int32_t iSdkHandle);

    int32_t Init(const ResourceManagerList& vecManagers);
    int32_t UnInit();

    // RecordDataQuery.cpp
    uint32_t StartRecordQueryOfChannels(const RecordQueryChannelsParam& struParam);
    uint32_t StartRecordQuery(const RecordQueryParam& struParam);
    uint32_t BatchStartRecordQuery(const std::vector<RecordQueryParam>& vecParams);

    // RecordDataAlarm.cpp
    uint32_t QueryAlarmRecords(const std::string& strChannelId);

    // RecordDataMonth.cpp
    uint32_t QueryRecordMonthStatusBatch(const RecordQueryChannelsParam& struParam);
    uint32_t QueryRecordMonthStatus(const RecordQueryParam& struParam);

    // RecordDataFiles.cpp
    int32_t DeleteRecord(const RecordDeleteParam& struParam);
    uint32_t QueryOssFileExist(const std::string& strChannelId, const PlaybackFileParam* pFile, uint32_t iSequence);

    // RecordDataIvs.cpp
    uint32_t StartIvsRecordQuery(const IvsRecordQueryParam& struParam);
    int32_t StopIvsRecordQuery();
    int32_t GetIvsResults(std::vector<std::string>* pResults1, std::vector<std::string>* pResults2,
                          std::vector<std::string>* pResults3) const;

    // RecordData.cpp
    void SetRecordFileSet(const RecordFileSet& struSet);
    void ClearRecords();
    void CropRecordsByTime(int64_t tBeginTime, int64_t tEndTime);
    void SetRecordFilterAlarmTypes(const std::map<int32_t, bool>& mapAlarmTypes);
    void SetRecordTypeFilter(const int32_t* pFilter);
    int32_t GetRecordTypeFilter() const { return m_cache.TypeFilter(); }
    int32_t IsFilterApplied() const { return m_cache.HasRemovedRecords() ? 1 : 0; }
    bool GetRecordFiles(std::vector<RecordFileInfo>* pFiles) const;
    bool GetRecordFilesForDisplay(std::vector<RecordFileInfo>* pFiles) const;
    bool GetRecordChannelFiles(RecordFileSet* pSet, const std::string& strChannelId) const;
    bool GetRecordFilesBySecondKey(RecordFileSet* pSet, const std::string& strSecondKey) const;
    std::vector<int32_t> GetCoveringRecordTypes(int64_t tTime) const;
    bool CheckRecordAtTimeByType(uint32_t tTime, const uint32_t* pStreamType, RecordFileSet* pSet, bool bToEnd) const;
    bool CheckRecordOfTime(uint32_t tTime, RecordFileSet* pSet, bool bToEnd) const;
    bool CheckRecordInRange(uint32_t tBeginTime, uint32_t tEndTime) const;
    int32_t GetRecordNameAt(uint32_t tTime, std::string* pFileName) const;
    bool GetNearestRecord(uint64_t tTime, RecordFileSet* pSet) const;
    bool GetNearestTime(int64_t tTime, int64_t* pNearest, bool bBefore) const;
    bool GetPrevSegment(int64_t tTime, RecordedSegment* pSegment) const;
    bool GetNextSegment(int64_t tTime, RecordedSegment* pSegment) const;
    bool HasAnyRecord() const;

private:
    using ReadLock = boost::shared_lock<boost::shared_mutex>;
    using WriteLock = boost::unique_lock<boost::shared_mutex>;
    using IvsSearchPtr = boost::shared_ptr<CIvsSearch>;

    Param MakeParam(int32_t iKind, int32_t iResult) const;
    /// Draws a request number and discards the tasks that the new request replaces. The caller holds the counter's
    /// lock until it has reset the result too, so that of two requests at once the older cannot undo the newer.
    uint32_t BeginRequest(CRequestCounter& counter);
    bool CheckRecordAt(uint32_t tTime, std::optional<uint32_t> iStreamType, RecordFileSet* pSet, bool bToEnd) const;

    /// `prepareRaw()` readies the raw result for the answers, under the cache lock.
    template <class TPrepare>
    uint32_t StartSearch(std::vector<RecordQueryRecordsReq> vecReqs, TPrepare prepareRaw);
    void AddRecordQueryRecordToMessageLoopForPlayBackRestSDK(const RecordQueryRecordsReq& struReq);
    void QueryRecordsMessageLoopCallbackForSDK(const RecordQueryRecordsReq& struReq,
                                               const Dorvik::Device_Info& struDevice);
    int32_t RecordQueryRecords(const RecordQueryRecordsReq& struReq, RecordQueryAnswer& struAnswer,
                               const Dorvik::Device_Info& struDevice) const;
    void HandleRecordQueryRecordResponce(int32_t iResult, const RecordQueryRecordsReq& struReq,
                                         RecordQueryAnswer struAnswer);
    Param MakeAnswerParam(const RecordQueryRecordsReq& struReq, int32_t iResult, int32_t iRecordSource) const;

    void AddRecordQueryAlarmRecordsToMessageLoopForPlayBackRestSDK(const RecordGetAlarmRecordsReq& struReq);
    void RecordGetAlarmRecordsMessageLoopCallbackForSDK(const RecordGetAlarmRecordsReq& struReq);
    int32_t RecordGetAlarmRecords(const RecordGetAlarmRecordsReq& struReq, std::vector<RecordFileInfo>& vecFiles) const;
    void HandleRecordGetAlarmRecordsResponce(int32_t iResult, const RecordGetAlarmRecordsReq& struReq,
                                             std::vector<RecordFileInfo> vecFiles);

    uint32_t QueryMonth(const std::vector<std::string>& vecChannelIds, int32_t iRecordSource, int64_t tInMonth);
    void AddRecordGetChannelMonthRecordStatusToMessageLoopForPlayBackRestSDK(
        const RecordGetChannelMonthRecordStatusReq& struReq);
    void RecordGetChannelMonthRecordStatusMessageLoopCallbackForSDK(
        const RecordGetChannelMonthRecordStatusReq& struReq);
    int32_t RecordGetChannelMonthRecordStatus(const RecordGetChannelMonthRecordStatusReq& struReq,
                                              std::string& strDays) const;
    void HandleRecordGetChannelMonthRecordStatusResponce(int32_t iResult,
                                                         const RecordGetChannelMonthRecordStatusReq& struReq,
                                                         const std::string& strDays);

    void HandleRecordDeleteRecord(const RecordDeleteParam& struDelete);
    void AddQueryOssFileExistToMessageLoopForPlayBackRestSDK(const PlaybackStartPlaybackByFileReq& struReq,
                                                             uint32_t iSequence);
    void QueryOssFileExistMessageLoopCallbackForSDK(const PlaybackStartPlaybackByFileReq& struReq,
                                                    const Dorvik::Device_Info& struDevice, uint32_t iSequence);

    IvsSearchPtr LatestIvsSearch() const;
    /// For the teardown, which has ended the chains of tasks: closes the analyses that are left open.
    void AbandonIvsSearches();
    void AddRecordStartIvsRecordsToMessageLoopForPlayBackRestSDK(const IvsSearchPtr& pSearch);
    void AddRecordQueryIvsRecordsToMessageLoopForPlayBackRestSDK(const IvsSearchPtr& pSearch);
    void AddRecordStopIvsRecordsToMessageLoopForPlayBackRestSDK(const IvsSearchPtr& pSearch);
    void HandleRecordStartIvsRecordsResponce(const IvsSearchPtr& pSearch);
    void RecordQueryIvsRecordsMessageLoopCallbackForSDK(const IvsSearchPtr& pSearch);
    void RecordStopIvsRecordsMessageLoopCallbackForSDK(const IvsSearchPtr& pSearch);
    /// Runs a task of the search, and closes the analysis when the teardown came meanwhile.
    template <class TBody>
    void RunIvsTask(const IvsSearchPtr& pSearch, TBody body);
    bool SendIvsStop(const IvsRecordQueryParam& struParam) const;
    int32_t RecordStartIvsRecords(const IvsRecordQueryParam& struParam, IvsStartResult& struResult) const;
    int32_t RecordQueryIvsRecords(const IvsRecordQueryParam& struParam, IvsFrameBatch& struBatch) const;
    void EndIvsSearch(CIvsSearch& search, int32_t iEnd, const std::string& strText, int32_t iPlatformResult = 0);

    const int32_t m_iSdkHandle;
    CBorrowed<Dorvik::IGroupManager> m_pGroupManager;
    CBorrowed<Talmer::ILocalConfig> m_pLocalConfig;

    boost::mutex m_mtxMonthRequest;
    // Drawn from under m_mtxMonthRequest.
    CRequestCounter m_iMonthQuerySequence; ///< Cloud-file checks draw from it too.

    mutable boost::shared_mutex m_mtxRecordCache;
    // Drawn from under m_mtxRecordCache.
    CRequestCounter m_iRecordQuerySequence;
    CRequestCounter m_iAlarmQuerySequence;
    // Guarded by m_mtxRecordCache.
    CRecordCache m_cache;
    AlarmRecordFiles m_struAlarmRecords;
    int32_t m_iPendingCount = 0; ///< The channels that have yet to answer the current search.

    mutable boost::mutex m_mtxIvsSearch;
    // Guarded by m_mtxIvsSearch.
    IvsSearchPtr m_pIvsSearch = boost::make_shared<CIvsSearch>();
    /// Every search that a task may still hold: a stop that overtook a start lets another start before it.
    std::vector<boost::weak_ptr<CIvsSearch>> m_vecIvsSearches;
};

} // namespace Kelvane
