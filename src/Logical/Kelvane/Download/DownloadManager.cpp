#include "Download/DownloadManager.h"

#include "Download/DownloadReports.h"
#include "Download/DownloadRequests.h"
#include "Download/DownloadTicket.h"
#include "Download/FileWalk.h"
#include "Frame/AnswerBuffer.h"
#include "Frame/HostTime.h"
#include "Frame/StreamTimeout.h"
#include "Frame/Text.h"

#include <boost/smart_ptr/weak_ptr.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/mutex.hpp>

#include <unordered_map>
#include <utility>

namespace Kelvane
{
namespace
{

/// Where the reports of a manager go once it has left the registry of live objects. Its downloads must still learn
/// whether they end: else a start that is still under way, or the teardown, would stop a sequence that the platform may
/// have given to another download by then. So the manager is found by its own user pointer until its teardown has
/// stopped what it keeps, and by a start's until that start has returned.
class COvertakenReports
{
public:
    static COvertakenReports& Instance()
    {
        static COvertakenReports reports;
        return reports;
    }

    void EnterManager(void* pObjectTicket, boost::weak_ptr<CDownloadManager> pManager)
    {
        Enter(m_mapManagers, pObjectTicket, std::move(pManager));
    }
    void LeaveManager(void* pObjectTicket) { Leave(m_mapManagers, pObjectTicket); }
    void EnterStart(void* pUser, boost::weak_ptr<CDownloadManager> pManager)
    {
        Enter(m_mapStarts, pUser, std::move(pManager));
    }
    void LeaveStart(void* pUser) { Leave(m_mapStarts, pUser); }

    /// The manager of the start under way whose download has that user pointer, or else the manager itself.
    boost::shared_ptr<CDownloadManager> Find(void* pUser, void* pObjectTicket)
    {
        const boost::lock_guard<boost::mutex> lock(m_mutexManagers);
        if (const auto it = m_mapStarts.find(pUser); it != m_mapStarts.end())
        {
            return it->second.lock();
        }
        const auto it = m_mapManagers.find(pObjectTicket);
        return it != m_mapManagers.end() ? it->second.lock() : nullptr;
    }

private:
    using Managers = std::unordered_map<void*, boost::weak_ptr<CDownloadManager>>;

    void Enter(Managers& mapManagers, void* pKey, boost::weak_ptr<CDownloadManager> pManager)
    {
        const boost::lock_guard<boost::mutex> lock(m_mutexManagers);
        mapManagers.emplace(pKey, std::move(pManager));
    }

    void Leave(Managers& mapManagers, void* pKey)
    {
        const boost::lock_guard<boost::mutex> lock(m_mutexManagers);
        mapManagers.erase(pKey);
    }

    boost::mutex m_mutexManagers;
    // Guarded by m_mutexManagers.
    Managers m_mapManagers; ///< By the manager's own user pointer.
    Managers m_mapStarts;   ///< By the user pointer of a start's download.
};

} // namespace

CDownloadManager::CDownloadManager(int32_t iObjectHandle, int32_t iSdkHandle)
    : CFeatureObject(iObjectHandle), m_iSdkHandle(iSdkHandle)
{
}

int32_t CDownloadManager::Init(const ResourceManagerList& vecManagers, norv::NTimerMgr* pTimerMgr)
{
    COvertakenReports::Instance().EnterManager(UserPointer(), weak_from_this());
    if (pTimerMgr == nullptr)
    {
        return ResultCode::Refused;
    }
    // A start by time goes ahead even when a manager is missing, and needs the group manager to convert its times.
    m_pLocalConfig = FindLocalConfig(vecManagers);
    m_pUserManager.Set(FindUserManager(vecManagers));
    m_pGroupManager.Set(FindGroupManager(vecManagers));
    if (!HasAllManagers())
    {
        return ResultCode::Refused;
    }

    if (Talmer::IFileStorageConfig* pConfig = FindFileStorageConfig(m_pLocalConfig))
    {
        pConfig->AddObserver(this);
        ReadFileStorageValue();
    }
    SetMaxDownloadTaskNum();
    return ResultCode::Ok;
}

int32_t CDownloadManager::UnInit()
{
    m_pGroupManager.Set(nullptr);
    m_pUserManager.Set(nullptr);
    if (Talmer::IFileStorageConfig* pConfig = FindFileStorageConfig(m_pLocalConfig))
    {
        pConfig->RemoveObserver(this);
    }
    DownloadTaskMap mapKept;
    {
        const norv::NMutexGuard lock(m_mutexDownloadTask);
        mapKept = m_table.Close();
    }
    // A start that is still under way stops its own download, and a stop that is under way its own.
    for (const auto& [iSequence, struTask] : mapKept)
    {
        StopDownload(iSequence);
    }
    COvertakenReports::Instance().LeaveManager(UserPointer());
    return ResultCode::Ok;
}

bool CDownloadManager::HasAllManagers() const
{
    return m_pLocalConfig != nullptr && m_pUserManager.Get() != nullptr && m_pGroupManager.Get() != nullptr;
}

void CDownloadManager::SetMaxDownloadTaskNum()
{
    // The user module is asked, but every user has the same limit.
    m_pUserManager.Get()->GetUserInfo(m_iSdkHandle);
}

void CDownloadManager::UpdateLocalStorageConfig(const int32_t* pChangedItem)
{
    if (pChangedItem != nullptr && *pChangedItem == Talmer::FileStorageConfigItem::FileStorageValue)
    {
        ReadFileStorageValue();
    }
}

void CDownloadManager::ReadFileStorageValue()
{
    if (const auto struConfig = ReadFileStorageConfig(m_pLocalConfig))
    {
        m_iFileStorageValue = struConfig->iFileStorageValue;
    }
}

Dorvik::Device_Info CDownloadManager::FetchChannelDevice(const std::string& strChannelId) const
{
    return FetchDevice(m_pGroupManager.Get(), strChannelId, m_iSdkHandle);
}

template <class TRecord>
int32_t CDownloadManager::Start(int32_t (*pfnStart)(int32_t, const TRecord*, int32_t*), TRecord& struRecord,
                                KeptDownload struDownload)
{
    const uint32_t iStart = m_iStartNumber.Next();
    void* const pUser = DownloadTicket{UserPointer(), iStart}.Pack();
    struRecord.struHead.pfnStatus = &OnDownloadStatus;
    struRecord.struHead.pUser = pUser;
    {
        const norv::NMutexGuard lock(m_mutexDownloadTask);
        if (!m_table.BeginStart(iStart, std::move(struDownload)))
        {
            return NoDownload;
        }
    }
    COvertakenReports::Instance().EnterStart(pUser, weak_from_this());

    // The sequence alone tells whether the download runs.
    int32_t iSequence = NoDownload;
    pfnStart(m_iSdkHandle, &struRecord, &iSequence);
    ZORVA_SetDownloadMaxTaskNum(m_iSdkHandle, m_iMaxDownloadTaskNum);

    bool bFiled = true;
    bool bClosed = false;
    {
        const norv::NMutexGuard lock(m_mutexDownloadTask);
        bFiled = m_table.EndStart(iStart, iSequence);
        bClosed = m_table.IsClosed();
    }
    COvertakenReports::Instance().LeaveStart(pUser);
    if (!bFiled)
    {
        // The manager was torn down during the start, and UnInit could not know of this download, which has not
        // ended as far as any report says.
        ZORVA_StopDownloadRecord(m_iSdkHandle, iSequence);
    }
    return bClosed || iSequence <= 0 ? NoDownload : iSequence;
}

int32_t CDownloadManager::StartDownloadParamByTime(const std::string& strChannelId, const DownloadTimeParam* pTime,
                                                   DownloadRecordParam* pDownload)
{
    if (pTime == nullptr || pDownload == nullptr)
    {
        return ResultCode::Refused;
    }
    pDownload->strChannelId = strChannelId;
    if (pTime->tBeginTime > pTime->tEndTime)
    {
        return NoDownload; // Meets no file.
    }
    switch (pTime->iRecordSource)
    {
    case RecordSource::Device:
        return StartFromDevice(KELVANE_HERE, *pTime, *pDownload);
    case RecordSource::Center:
        return StartFromCenter(*pTime, *pDownload);
    default:
        return NoDownload;
    }
}

int32_t CDownloadManager::StartFromDevice(const LogSite& struCaller, const DownloadTimeParam& struTime,
                                          const DownloadRecordParam& struDownload)
{
    const Dorvik::Device_Info struDevice = FetchChannelDevice(struDownload.strChannelId);
    DownloadByTimeStartRecord struRecord = MakeStartRecord(struTime, struDevice, struDownload, m_iFileStorageValue);
    ApplyStreamTimeout(struCaller, struTime.iRecordSource, struDevice, struRecord.iStreamTimeout);
    return Start(&ZORVA_StartDownloadRecordByTime, struRecord, {MakeTask(struTime, struDownload)});
}

int32_t CDownloadManager::StartFromCenter(const DownloadTimeParam& struTime, const DownloadRecordParam& struDownload)
{
    const auto struFile = FirstDownloadFile(struTime.vecRecordFiles, struTime.tBeginTime, struTime.tEndTime);
    if (!struFile)
    {
        return NoDownload;
    }
    const DownloadFileFields struFields = MakeFileFields(*struFile, FetchChannelDevice(struDownload.strChannelId));
    DownloadByFileStartRecord struRecord = MakeStartRecord(struFields, struDownload, m_iFileStorageValue);
    return Start(&ZORVA_StartDownloadRecordByFile, struRecord,
                 {MakeTask(struTime, struDownload), struTime.vecRecordFiles, struFile->iFileIndex});
}

int32_t CDownloadManager::StartDownloadParamByFile(const std::string& strChannelId, const PlaybackFileParam* pFile,
                                                   DownloadRecordParam* pDownload)
{
    if (pFile == nullptr || pDownload == nullptr || !HasAllManagers())
    {
        return ResultCode::Refused;
    }
    pDownload->strChannelId = strChannelId;
    if (IsReversed(pFile->tBeginTime, pFile->tEndTime))
    {
        return NoDownload;
    }

    const Dorvik::Device_Info struDevice = FetchChannelDevice(strChannelId);
    const DownloadFileFields struFields =
        RecordSource::IsCloud(pFile->iRecordSource) ? MakeCloudFileFields(*pFile) : MakeFileFields(*pFile, struDevice);
    DownloadByFileStartRecord struRecord = MakeStartRecord(struFields, *pDownload, m_iFileStorageValue);
    CopyText(struRecord.szParamText1, pDownload->strParamText1);
    CopyText(struRecord.szParamText2, pDownload->strParamText2);
    ApplyStreamTimeout(KELVANE_HERE, pFile->iRecordSource, struDevice, struRecord.iStreamTimeout);
    return Start(&ZORVA_StartDownloadRecordByFile, struRecord, {MakeTask(*pFile, *pDownload)});
}

int32_t CDownloadManager::StopDownload(int32_t iSequence)
{
    // Decided first: while the platform stops, the sequence may end and be given to a new download.
    std::vector<uint32_t> vecReached;
    {
        const norv::NMutexGuard lock(m_mutexDownloadTask);
        vecReached = m_table.Reach(iSequence);
    }
    if (vecReached.empty())
    {
        return ResultCode::Refused;
    }
    const int32_t iResult = ZORVA_StopDownloadRecord(m_iSdkHandle, iSequence);
    const norv::NMutexGuard lock(m_mutexDownloadTask);
    m_table.Stop(iSequence, vecReached);
    return iResult;
}

int32_t CDownloadManager::PauseDownload(int32_t iSequence)
{
    return Holds(iSequence) ? ZORVA_PauseDownloadRecord(m_iSdkHandle, iSequence) : ResultCode::Refused;
}

int32_t CDownloadManager::ResumeDownload(int32_t iSequence)
{
    return Holds(iSequence) ? ZORVA_ResumeDownloadRecord(m_iSdkHandle, iSequence) : ResultCode::Refused;
}

bool CDownloadManager::Holds(int32_t iSequence)
{
    const norv::NMutexGuard lock(m_mutexDownloadTask);
    return m_table.Holds(iSequence);
}

bool CDownloadManager::IsDownloading()
{
    const norv::NMutexGuard lock(m_mutexDownloadTask);
    return !m_table.Tasks().empty();
}

DownloadTaskMap CDownloadManager::CopyTasks()
{
    const norv::NMutexGuard lock(m_mutexDownloadTask);
    return m_table.Tasks();
}

DownloadTaskMap CDownloadManager::GetDownloadInfos()
{
    DownloadTaskMap mapInfos;
    for (const auto& [iSequence, struKept] : CopyTasks())
    {
        if (std::optional<DownloadTask> struInfo = QueryProgress(struKept))
        {
            mapInfos.emplace(iSequence, std::move(*struInfo));
        }
    }
    return mapInfos;
}

std::optional<DownloadTask> CDownloadManager::QueryProgress(const DownloadTask& struKept) const
{
    const auto pAnswer = AllocateAnswer<DownloadProgressAnswer>();
    if (!pAnswer)
    {
        return std::nullopt;
    }
    const int32_t iResult =
        ZORVA_GetDownloadRecordInfo(m_iSdkHandle, struKept.iSequence, pAnswer.get(), sizeof(DownloadProgressAnswer));
    if (iResult != ZORVA_OK || struKept.iTotalSize == 0)
    {
        return std::nullopt;
    }
    return MakeProgress(*pAnswer, struKept, FetchChannelDevice(ReadText(pAnswer->szChannelId)));
}

void CDownloadManager::OnDownloadStatus(int32_t iCode, uint32_t iValue, DownloadCallbackRecord* pRecord, void* pUser)
{
    if (pRecord == nullptr)
    {
        return;
    }
    const DownloadTicket struTicket = DownloadTicket::Unpack(pUser);
    bool bLive = false;
    WithLiveObject(struTicket.pObjectTicket,
                   [&](CDownloadManager& manager)
                   {
                       bLive = true;
                       manager.HandleDownloadStatus(struTicket.iStart, iCode, iValue, *pRecord);
                   });
    if (!bLive)
    {
        GuardCallback(
            [&]
            {
                if (const boost::shared_ptr<CDownloadManager> pManager =
                        COvertakenReports::Instance().Find(pUser, struTicket.pObjectTicket))
                {
                    pManager->HandleOvertakenStatus(struTicket.iStart, iCode, pRecord->struStatus);
                }
            });
    }
}

void CDownloadManager::HandleOvertakenStatus(uint32_t iStart, int32_t iCode, const DownloadStatusRecord& struStatus)
{
    if (iCode == ZORVA_DownloadStatus::Progress && struStatus.iStatusValue == ZORVA_DOWNLOAD_FINISHED)
    {
        const norv::NMutexGuard lock(m_mutexDownloadTask);
        m_table.Finish(iStart, struStatus.iSequence);
    }
}

void CDownloadManager::HandleDownloadStatus(uint32_t iStart, int32_t iCode, uint32_t iValue,
                                            DownloadCallbackRecord& struRecord)
{
    // Read first: the next file is written over the status.
    std::optional<Param> struParam = MakeNotification(iCode, struRecord.struStatus, m_iSdkHandle);
    if (!struParam)
    {
        return;
    }
    {
        const norv::NMutexGuard lock(m_mutexDownloadTask);
        if (!m_table.Heard(iStart, struParam->iSequence))
        {
            return;
        }
    }
    if (iCode == ZORVA_DownloadStatus::NextFile)
    {
        StartNextDownloadFile(iStart, iValue, struRecord.struNextFile.struFile);
    }
    else if (iCode == ZORVA_DownloadStatus::Progress && struParam->iStatusValue == ZORVA_DOWNLOAD_FINISHED)
    {
        const norv::NMutexGuard lock(m_mutexDownloadTask);
        m_table.Finish(iStart, struParam->iSequence);
    }
    AddToMessageLoopForUI(std::move(*struParam));
}

void CDownloadManager::StartNextDownloadFile(uint32_t iStart, uint32_t iSequence, DownloadFileFields& struFields)
{
    const norv::NMutexGuard lock(m_mutexDownloadTask);
    if (const auto struNext = m_table.Advance(iStart, static_cast<int32_t>(iSequence)))
    {
        WriteFileFields(struNext->struFile, FetchChannelDevice(struNext->strChannelId), struFields);
    }
}

} // namespace Kelvane
