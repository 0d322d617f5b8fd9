#pragma once

#include "Download/DownloadManager.h"
#include "Frame/FeatureDelegate.h"

namespace Kelvane
{

class CDownloadManagerDelegate final : public CFeatureDelegate<IDownloadManager, CDownloadManager>
{
public:
    CDownloadManagerDelegate(int32_t iObjectHandle, const ResourceManagerList& vecManagers, norv::NTimerMgr* pTimerMgr,
                             uint32_t iSdkHandle)
        : CFeatureDelegate(iObjectHandle, static_cast<int32_t>(iSdkHandle))
    {
        m_pObject->Init(vecManagers, pTimerMgr);
    }

    int32_t StartDownloadParamByTime(const std::string& strChannelId, DownloadTimeParam* pTime,
                                     DownloadRecordParam* pDownload) override
    {
        return m_pObject->StartDownloadParamByTime(strChannelId, pTime, pDownload);
    }
    int32_t StartDownloadParamByFile(const std::string& strChannelId, PlaybackFileParam* pFile,
                                     DownloadRecordParam* pDownload) override
    {
        return m_pObject->StartDownloadParamByFile(strChannelId, pFile, pDownload);
    }
    int32_t StopDownload(int32_t iSequence) override { return m_pObject->StopDownload(iSequence); }
    int32_t PauseDownload(int32_t iSequence) override { return m_pObject->PauseDownload(iSequence); }
    int32_t ResumeDownload(int32_t iSequence) override { return m_pObject->ResumeDownload(iSequence); }
    bool IsDownloading() override { return m_pObject->IsDownloading(); }
    DownloadTaskMap GetDownloadInfos() override { return m_pObject->GetDownloadInfos(); }
    DownloadTaskMap GetBlankDownloadInfos() override { return m_pObject->GetBlankDownloadInfos(); }
    int32_t SetReserved() override { return m_pObject->SetReserved(); }
    void DoReserved() override { m_pObject->DoReserved(); }
};

} // namespace Kelvane
