#include "Files.h"
#include "Shared.h"

#include <StandIn/Downloads.h>

#include <algorithm>

namespace StandIn
{
namespace
{

bool IsRecorded(const CDownloads::Request& struRequest)
{
    const char* szChannelId = struRequest.struHead.szChannelId;
    const DownloadFileFields& struRange = struRequest.struRange;
    return struRequest.bByFile
               ? Recordings().HasFile(szChannelId, struRange.szFileName)
               : !Recordings()
                      .Find(szChannelId, struRange.iRecordSource, struRange.tBeginTime, struRange.tEndTime)
                      .empty();
}

std::string MakeBlock(const DownloadFileFields& struRange)
{
    std::string strBlock = std::string(struRange.szFileName) + " " + std::to_string(struRange.tBeginTime) + "-" +
                           std::to_string(struRange.tEndTime);
    strBlock.resize(DownloadBlockBytes - 1, ' ');
    return strBlock + "\n";
}

} // namespace

template <class TBody>
int32_t CDownloads::WithDownload(DownloadId nId, TBody body)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_mapDownloads.find(nId);
    if (it == m_mapDownloads.end())
    {
        return PlatformError::NotFound;
    }
    body(it->second);
    return ZORVA_OK;
}

template <class TBody>
int32_t CDownloads::WithSequence(int32_t iSequence, TBody body)
{
    const std::lock_guard lock(m_mutex);
    const auto it = FindOpen(iSequence);
    if (it == m_mapDownloads.end())
    {
        return PlatformError::NotFound;
    }
    body(m_mapDownloads.at(it->first));
    return ZORVA_OK;
}

std::map<CDownloads::DownloadId, CDownloads::Download>::const_iterator CDownloads::FindOpen(int32_t iSequence) const
{
    return std::find_if(m_mapDownloads.begin(), m_mapDownloads.end(),
                        [&](const auto& entry) { return entry.second.iSequence == iSequence; });
}

size_t CDownloads::OpenCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_mapDownloads.size();
}

void CDownloads::SetNextSequence(int32_t iSequence)
{
    const std::lock_guard lock(m_mutex);
    m_iLastSequence = iSequence - 1;
}

void* CDownloads::OwnerOf(int32_t iSequence) const
{
    const std::lock_guard lock(m_mutex);
    const auto it = FindOpen(iSequence);
    return it != m_mapDownloads.end() ? it->second.struHead.pUser : nullptr;
}

void CDownloads::SetReportHook(ReportHook hook)
{
    const std::lock_guard lock(m_mutex);
    m_pReportHook = hook ? std::make_shared<const ReportHook>(std::move(hook)) : nullptr;
}

int32_t CDownloads::Start(const Request& struRequest, int32_t& iSequence)
{
    if (!IsRecorded(struRequest))
    {
        return PlatformError::NotFound;
    }
    {
        const std::lock_guard lock(m_mutex);
        if (FindOpen(m_iLastSequence + 1) != m_mapDownloads.end())
        {
            return PlatformError::InUse;
        }
    }
    if (const int32_t iResult = WriteBytes(struRequest.strLocalPath, {}); iResult != ZORVA_OK)
    {
        return iResult;
    }
    DownloadId nId = 0;
    {
        const std::lock_guard lock(m_mutex);
        if (FindOpen(m_iLastSequence + 1) != m_mapDownloads.end())
        {
            return PlatformError::InUse;
        }
        nId = ++m_nLastId;
        Download struDownload{struRequest};
        struDownload.iSequence = iSequence = ++m_iLastSequence;
        m_mapDownloads.emplace(nId, std::move(struDownload));
    }
    PostStep(nId);
    return ZORVA_OK;
}

int32_t CDownloads::Stop(int32_t iSequence)
{
    const std::lock_guard lock(m_mutex);
    const auto it = FindOpen(iSequence);
    if (it == m_mapDownloads.end())
    {
        return PlatformError::NotFound;
    }
    m_mapDownloads.erase(it);
    return ZORVA_OK;
}

int32_t CDownloads::SetPaused(int32_t iSequence, bool bPaused)
{
    return WithSequence(iSequence, [&](Download& struDownload) { struDownload.bPaused = bPaused; });
}

int32_t CDownloads::Describe(int32_t iSequence, DownloadProgressAnswer& struAnswer)
{
    const auto describe = [&](const Download& struDownload)
    {
        struAnswer.iSequence = iSequence;
        struAnswer.iDownloadType = struDownload.bByFile ? 1 : 0;
        struAnswer.iRecordSource = struDownload.struRange.iRecordSource;
        struAnswer.nDoneBytes = static_cast<uint64_t>(struDownload.nDoneBytes);
        struAnswer.tBeginTime = struDownload.struRange.tBeginTime;
        struAnswer.tEndTime = struDownload.struRange.tEndTime;
        PutText(struAnswer.szChannelId, struDownload.struHead.szChannelId);
        struAnswer.nFileKey = struDownload.struRange.nFileKey;
        PutText(struAnswer.szFileText, struDownload.struRange.szTimeText);
        struAnswer.iFileCount = 1;
        PutText(struAnswer.szFilePaths[0], struDownload.strLocalPath);
    };
    return WithSequence(iSequence, describe);
}

// Each step posts the next, paused or not, so a download is never worked on by two threads at once.
void CDownloads::PostStep(DownloadId nId)
{
    CPlatform::Current().Callbacks().PostAfter(
        DownloadStepMs, [this, nId] { Step(nId); }, "download" + std::to_string(nId));
}

void CDownloads::Step(DownloadId nId)
{
    Download struNow{};
    if (WithDownload(nId, [&](const Download& struDownload) { struNow = struDownload; }) != ZORVA_OK)
    {
        return;
    }
    if (!struNow.bPaused)
    {
        struNow.nDoneBytes < struNow.nTotalBytes ? TransferBlock(nId) : CompleteRange(nId, struNow);
    }
    PostStep(nId);
}

void CDownloads::TransferBlock(DownloadId nId)
{
    Download struAfter{};
    bool bWritten = false;
    // Written under the lock, so that the file stays as it is once a stop has returned.
    const auto write = [&](Download& struDownload)
    {
        bWritten = AppendBytes(struDownload.strLocalPath, MakeBlock(struDownload.struRange)) == ZORVA_OK;
        struDownload.nDoneBytes += bWritten ? DownloadBlockBytes : 0;
        struDownload.bPaused |= !bWritten;
        struAfter = struDownload;
    };
    if (WithDownload(nId, write) == ZORVA_OK)
    {
        Report(struAfter, bWritten ? ZORVA_DownloadStatus::Progress : ZORVA_DownloadStatus::Status130);
    }
}

void CDownloads::CompleteRange(DownloadId nId, const Download& struDownload)
{
    const DownloadFileFields struNext = struDownload.bByFile
                                            ? Report(struDownload, ZORVA_DownloadStatus::NextFile).struNextFile.struFile
                                            : DownloadFileFields{};
    bool bEnded = false;
    {
        const std::lock_guard lock(m_mutex);
        const auto it = m_mapDownloads.find(nId);
        if (it == m_mapDownloads.end())
        {
            return;
        }
        if (struNext.szFileName[0] != '\0')
        {
            it->second.struRange = struNext;
            it->second.nTotalBytes += DownloadRangeBytes;
        }
        else
        {
            m_mapDownloads.erase(it);
            bEnded = true;
        }
    }
    if (bEnded)
    {
        Report(struDownload, ZORVA_DownloadStatus::Progress, ZORVA_DOWNLOAD_FINISHED);
    }
}

DownloadCallbackRecord CDownloads::Report(const Download& struDownload, int32_t iCode, int32_t iStatusValue)
{
    std::shared_ptr<const ReportHook> pHook;
    {
        const std::lock_guard lock(m_mutex);
        pHook = m_pReportHook;
    }
    if (pHook)
    {
        (*pHook)(struDownload.struHead, iCode, iStatusValue);
    }
    DownloadCallbackRecord struRecord{};
    struRecord.struStatus.iStatusValue = iStatusValue;
    struRecord.struStatus.iSequence = struDownload.iSequence;
    struRecord.struStatus.nDoneBytes = static_cast<uint64_t>(struDownload.nDoneBytes);
    struRecord.struStatus.nTotalBytes = static_cast<uint64_t>(struDownload.nTotalBytes);
    PutText(struRecord.struStatus.szFilePath, struDownload.strLocalPath);
    struDownload.struHead.pfnStatus(iCode, static_cast<uint32_t>(struDownload.iSequence), &struRecord,
                                    struDownload.struHead.pUser);
    return struRecord;
}

} // namespace StandIn

using namespace StandIn;

namespace
{

CDownloads& Downloads()
{
    return CPlatform::Current().Service<CDownloads>();
}

} // namespace

int32_t ZORVA_StartDownloadRecordByTime(int32_t iSdkHandle, const DownloadByTimeStartRecord* pRecord,
                                        int32_t* pSequence)
{
    const auto start = [&]
    {
        DownloadFileFields struRange{};
        struRange.iRecordSource = pRecord->iRecordSource;
        struRange.tBeginTime = pRecord->tBeginTime;
        struRange.tEndTime = pRecord->tEndTime;
        PutText(struRange.szFileName, pRecord->struHead.szChannelId);
        return Downloads().Start({pRecord->struHead, false, struRange, pRecord->szLocalPath}, *pSequence);
    };
    return CPlatform::Serve(__func__, start, iSdkHandle, pRecord, pSequence);
}

int32_t ZORVA_StartDownloadRecordByFile(int32_t iSdkHandle, const DownloadByFileStartRecord* pRecord,
                                        int32_t* pSequence)
{
    const auto start = [&] {
        return Downloads().Start({pRecord->struHead, true, pRecord->struFile, pRecord->szLocalPath}, *pSequence);
    };
    return CPlatform::Serve(__func__, start, iSdkHandle, pRecord, pSequence);
}

// The limit is taken and not enforced: every download runs at once.
int32_t ZORVA_SetDownloadMaxTaskNum(int32_t iSdkHandle, int32_t iMaxTaskNum)
{
    return Accept(__func__, iSdkHandle, iMaxTaskNum);
}

int32_t ZORVA_StopDownloadRecord(int32_t iSdkHandle, int32_t iSequence)
{
    const auto stop = [&] { return Downloads().Stop(iSequence); };
    return CPlatform::Serve(__func__, stop, iSdkHandle, iSequence);
}

int32_t ZORVA_PauseDownloadRecord(int32_t iSdkHandle, int32_t iSequence)
{
    const auto pause = [&] { return Downloads().SetPaused(iSequence, true); };
    return CPlatform::Serve(__func__, pause, iSdkHandle, iSequence);
}

int32_t ZORVA_ResumeDownloadRecord(int32_t iSdkHandle, int32_t iSequence)
{
    const auto resume = [&] { return Downloads().SetPaused(iSequence, false); };
    return CPlatform::Serve(__func__, resume, iSdkHandle, iSequence);
}

int32_t ZORVA_GetDownloadRecordInfo(int32_t iSdkHandle, int32_t iSequence, DownloadProgressAnswer* pAnswer,
                                    int32_t iAnswerSize)
{
    const auto describe = [&]
    {
        return iAnswerSize == sizeof(DownloadProgressAnswer) ? Downloads().Describe(iSequence, *pAnswer)
                                                             : PlatformError::BadArgument;
    };
    return CPlatform::Serve(__func__, describe, iSdkHandle, iSequence, pAnswer, iAnswerSize);
}
