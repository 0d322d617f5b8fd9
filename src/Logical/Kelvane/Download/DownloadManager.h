#pragma once

#include "Download/DownloadTable.h"
#include "Frame/FeatureObject.h"
#include "Frame/HostManagers.h"
#include "Frame/RequestCounter.h"

#include <Kelvane/IDownloadManager.h>
#include <ZORVA/Download.h>
#include <norv/NMutex.h>
#include <norv/NTimer.h>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace Kelvane
{

/// Posts no tasks: the operations call the platform on the caller's thread, the status callback comes on the platform's
/// threads, and a change of the settings on one of the host's. Its one mutex is never held during a platform call.
class CDownloadManager final : public Talmer::IFileStorageConfigObserver,
                               public CFeatureObject<CDownloadManager, IDownloadManagerObserver>
{
public:
    CDownloadManager(int32_t iObjectHandle, int32_t iSdkHandle);

    /// The timer manager is the one that every feature object is lent, though downloads have no timer.
    int32_t Init(const ResourceManagerList& vecManagers, norv::NTimerMgr* pTimerMgr);
    int32_t UnInit();

    void UpdateLocalStorageConfig(const int32_t* pChangedItem) override;

    // Each has the position that it has in the interface.
    virtual int32_t GetObjectId() const { return m_iObjectHandle; }
    virtual int32_t StartDownloadParamByTime(const std::string& strChannelId, const DownloadTimeParam* pTime,
                                             DownloadRecordParam* pDownload);
    virtual int32_t StartDownloadParamByFile(const std::string& strChannelId, const PlaybackFileParam* pFile,
                                             DownloadRecordParam* pDownload);
    virtual int32_t StopDownload(int32_t iSequence);
    virtual int32_t PauseDownload(int32_t iSequence);
    virtual int32_t ResumeDownload(int32_t iSequence);
    virtual bool IsDownloading();
    virtual DownloadTaskMap GetDownloadInfos();
    virtual DownloadTaskMap GetBlankDownloadInfos() { return {}; }
    virtual int32_t SetReserved() { return ResultCode::Ok; }
    virtual void DoReserved() {}

private:
    virtual void SetMaxDownloadTaskNum();
    bool HasAllManagers() const;
    void ReadFileStorageValue();
    Dorvik::Device_Info FetchChannelDevice(const std::string& strChannelId) const;

    int32_t StartFromDevice(const LogSite& struCaller, const DownloadTimeParam& struTime,
                            const DownloadRecordParam& struDownload);
    int32_t StartFromCenter(const DownloadTimeParam& struTime, const DownloadRecordParam& struDownload);
    /// Completes the record with the callback, makes the start call and gives the sequence.
    template <class TRecord>
    int32_t Start(int32_t (*pfnStart)(int32_t, const TRecord*, int32_t*), TRecord& struRecord,
                  KeptDownload struDownload);

    /// Whether the sequence is of a download that this manager may pause, resume or stop.
    bool Holds(int32_t iSequence);
    DownloadTaskMap CopyTasks();
    std::optional<DownloadTask> QueryProgress(const DownloadTask& struKept) const;

    // On the platform's threads.
    static void OnDownloadStatus(int32_t iCode, uint32_t iValue, DownloadCallbackRecord* pRecord, void* pUser);
    void HandleDownloadStatus(uint32_t iStart, int32_t iCode, uint32_t iValue, DownloadCallbackRecord& struRecord);
    /// A report that comes once the manager is no longer live: it tells a start under way, or the teardown, whether a
    /// download ended.
    void HandleOvertakenStatus(uint32_t iStart, int32_t iCode, const DownloadStatusRecord& struStatus);
    void StartNextDownloadFile(uint32_t iStart, uint32_t iSequence, DownloadFileFields& struFields);

    const int32_t m_iSdkHandle;
    const int32_t m_iMaxDownloadTaskNum = 5;
    CRequestCounter m_iStartNumber;

    norv::NMutex m_mutexDownloadTask;
    // Guarded by m_mutexDownloadTask.
    CDownloadTable m_table;

    Talmer::ILocalConfig* m_pLocalConfig = nullptr; ///< Set by Init and not changed after.
    CBorrowed<Brennic::IUserManager> m_pUserManager;
    CBorrowed<Dorvik::IGroupManager> m_pGroupManager;
    std::atomic<int32_t> m_iFileStorageValue{512};
};

} // namespace Kelvane
