#include "Files.h"
#include "Shared.h"

#include <StandIn/Downloads.h>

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
int32_t CDownloads::WithDownload(int32_t iSequence, TBody body)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_mapDownloads.find(iSequence);
    if (it == m_mapDownloads.end())
    {
        return PlatformError::NotFound;
    }
    body(it->second);
    return ZORVA_OK;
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

int32_t CDownloads::Start(const Request& struRequest, int32_t& iSequence)
{
    if (!IsRecorded(struRequest))
    {
        return PlatformError::NotFound;
    }
    if (const int32_t iResult = WriteBytes(struRequest.strLocalPath, {}); iResult != ZORVA_OK)
    {
        return iResult;
    }
    {
        const std::lock_guard lock(m_mutex);
        iSequence = ++m_iLastSequence;
        m_mapDownloads.emplace(iSequence, Download{struRequest});
    }
    PostStep(iSequence);
    return ZORVA_OK;
}

int32_t CDownloads::Stop(int32_t iSequence)
{
    const std::lock_guard lock(m_mutex);
    return m_mapDownloads.erase(iSequence) != 0 ? ZORVA_OK : PlatformError::NotFound;
}

int32_t CDownloads::SetPaused(int32_t iSequence, bool bPaused)
{
    return WithDownload(iSequence, [&](Download& struDownload) { struDownload.bPaused = bPaused; });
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
    return WithDownload(iSequence, describe);
}

// Each step posts the next, paused or not, so a download is never worked on by two threads at once.
void CDownloads::PostStep(int32_t iSequence)
{
    CPlatform::Current().Callbacks().PostAfter(
        DownloadStepMs, [this, iSequence] { Step(iSequence); }, "download" + std::to_string(iSequence));
}

void CDownloads::Step(int32_t iSequence)
{
    Download struNow{};
    if (WithDownload(iSequence, [&](const Download& struDownload) { struNow = struDownload; }) != ZORVA_OK)
    {
        return;
    }
    if (!struNow.bPaused)
    {
        struNow.nDoneBytes < struNow.nTotalBytes ? TransferBlock(iSequence) : CompleteRange(iSequence, struNow);
    }
    PostStep(iSequence);
}

void CDownloads::TransferBlock(int32_t iSequence)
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
    if (WithDownload(iSequence, write) == ZORVA_OK)
    {
        Report(iSequence, struAfter, bWritten ? ZORVA_DownloadStatus::Progress : ZORVA_DownloadStatus::Status130);
    }
}

void CDownloads::CompleteRange(int32_t iSequence, const Download& struDownload)
{
    const DownloadFileFields struNext =
        struDownload.bByFile ? Report(iSequence, struDownload, ZORVA_DownloadStatus::NextFile).struNextFile.struFile
                             : DownloadFileFields{};
    if (struNext.szFileName[0] != '\0')
    {
        WithDownload(iSequence,
                     [&](Download& struOpen)
                     {
                         struOpen.struRange = struNext;
                         struOpen.nTotalBytes += DownloadRangeBytes;
                     });
    }
    else if (Stop(iSequence) == ZORVA_OK)
    {
        Report(iSequence, struDownload, ZORVA_DownloadStatus::Progress, ZORVA_DOWNLOAD_FINISHED);
    }
}

DownloadCallbackRecord CDownloads::Report(int32_t iSequence, const Download& struDownload, int32_t iCode,
                                          int32_t iStatusValue)
{
    DownloadCallbackRecord struRecord{};
    struRecord.struStatus.iStatusValue = iStatusValue;
    struRecord.struStatus.iSequence = iSequence;
    struRecord.struStatus.nDoneBytes = static_cast<uint64_t>(struDownload.nDoneBytes);
    struRecord.struStatus.nTotalBytes = static_cast<uint64_t>(struDownload.nTotalBytes);
    PutText(struRecord.struStatus.szFilePath, struDownload.strLocalPath);
    struDownload.struHead.pfnStatus(iCode, static_cast<uint32_t>(iSequence), &struRecord, struDownload.struHead.pUser);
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
