// Pictures of the playing video.

#include "Playback/Playback.h"

#include "Frame/System.h"
#include "Frame/Text.h"

#include <ZORVA/Capture.h>

#include <fstream>
#include <utility>

namespace Kelvane
{
namespace
{

/// 0 when the file cannot be opened for reading.
int32_t FileSize(const std::string& strPath)
{
    std::ifstream file(NativePath(strPath).c_str(), std::ios::binary | std::ios::ate);
    // Opening with ate puts the position at the end, so tellg gives the size in bytes without
    // reading the content.
    return file ? static_cast<int32_t>(file.tellg()) : 0;
}

} // namespace

uint32_t CPlayback::CapturePicture(const PictureCaptureParam& struParam)
{
    // One picture with no interval. Not being continuous, its sequence leaves the list with its
    // first result, whatever bLast says.
    return BeginCapture(struParam, 1, 0, false);
}

uint32_t CPlayback::MultiCapturePicture(const PictureCaptureParam& struParam)
{
    // Count and interval come from one copy of the settings. The capture is listed as continuous
    // even when the count is 1.
    const PlaybackSettings struSettings = m_pInfo->GetSettings();
    return BeginCapture(struParam, struSettings.iCaptureCount, struSettings.iCaptureIntervalMs, true);
}

uint32_t CPlayback::BeginCapture(const PictureCaptureParam& struParam, int32_t iCount, int32_t iIntervalMs,
                                 bool bContinuous)
{
    // Held from the liveness check to the end of the worker's call, so that ReleasePictureWorker
    // cannot destroy the worker in between.
    const norv::NMutexGuard lock(m_mutexPicture);
    // A call that was under way when the object was torn down: the worker has been released, and stays so.
    if (!IsLive())
    {
        return InvalidCaptureSequence;
    }
    if (!m_pPicture)
    {
        // Made by the first capture and kept for later ones until ReleasePictureWorker.
        m_pPicture = new CPicture(m_iSdkHandle, SessionId(), m_pTimerMgr, this);
    }

    // Listed beforehand, because the first result may come before the worker has returned.
    const uint32_t iExpected = m_pPicture->NextSequence();
    m_pInfo->AddCapture(iExpected, bContinuous);
    const uint32_t iSequence = m_pPicture->CapturePicture(struParam, iCount, iIntervalMs);
    if (iSequence == InvalidCaptureSequence)
    {
        // Undoes the listing made beforehand; otherwise StopCapturePicture could later pass the
        // worker a continuous sequence that never began.
        m_pInfo->RemoveCapture(iExpected);
    }
    return iSequence;
}

// Does not take m_mutexPicture, so a result can be handled while BeginCapture still holds it
// around the worker's call.
void CPlayback::NotifyCapturePictureResult(uint32_t iSequence, const PictureCaptureResult* pResult)
{
    const bool bWritten = pResult->bSuccess != 0;
    Param struParam = MakeParam(bWritten ? ResultCode::Ok : ResultCode::Refused, PlaybackEvent::PictureCaptured);
    // Must be asked before the removal below, because the list is what tells a continuous capture
    // from a single one.
    struParam.bContinuous = m_pInfo->IsContinuousCapture(iSequence);
    // With a count of 3, the sequence stays listed through the first two results and leaves with
    // the third, which has bLast set. A single capture leaves at once.
    if (struParam.bContinuous == 0 || pResult->bLast != 0)
    {
        m_pInfo->RemoveCapture(iSequence);
    }
    struParam.strChannelId = m_pInfo->GetChannelId();
    struParam.bLast = pResult->bLast;
    // A failed capture reports size 0 without looking at the path.
    struParam.iFileSize = bWritten ? FileSize(pResult->strPath) : 0;
    struParam.tCaptureTime = pResult->tCaptureTime;
    struParam.iPictureFormat = pResult->iPictureFormat;
    struParam.strPath = pResult->strPath;
    // The same number that CapturePicture or MultiCapturePicture returned, so a receiver can match
    // the event to its call.
    struParam.iValue3 = static_cast<int32_t>(iSequence);
    AddToMessageLoopForUI(std::move(struParam));
}

void CPlayback::StopCapturePicture()
{
    const norv::NMutexGuard lock(m_mutexPicture);
    // Without a worker the list is empty.
    for (const uint32_t iSequence : m_pInfo->GetContinuousCaptures())
    {
        // Stopping does not unlist the sequence; its last result or ReleasePictureWorker does
        // that. Single captures are not stopped here.
        m_pPicture->StopCapturePicture(iSequence);
    }
}

void CPlayback::ReleasePictureWorker()
{
    // Waits for a BeginCapture under way, so the worker and the list are cleared together as far
    // as new captures can see.
    const norv::NMutexGuard lock(m_mutexPicture);
    m_pPicture.reset();
    // Only now, because the worker's last results need the list; and at all, because the next one counts from 1.
    m_pInfo->ClearCaptures();
}

int32_t CPlayback::CaptureMattingPicture(const std::string& strPath)
{
    AddCaptureMattingPictureToMessageLoopForPlayBackRestSDK(strPath);
    // Ok means only that the work was posted. Whether the picture was written comes later, with
    // the MattingPicture event.
    return ResultCode::Ok;
}

void CPlayback::AddCaptureMattingPictureToMessageLoopForPlayBackRestSDK(const std::string& strPath)
{
    PostToPool(&CPlayback::CaptureMattingPictureMessageLoopCallbackForSDK, strPath);
}

void CPlayback::CaptureMattingPictureMessageLoopCallbackForSDK(const std::string& strPath)
{
    WriteJpegAndNotify(KELVANE_HERE, strPath, PlaybackEvent::MattingPicture);
}

int32_t CPlayback::CaptureQuorinPicture(const std::string& strPath)
{
    AddCaptureQuorinPictureToMessageLoopForPlayBackRestSDK(strPath);
    // As with the matting picture, the outcome arrives only with the event, here QuorinPicture.
    return ResultCode::Ok;
}

void CPlayback::AddCaptureQuorinPictureToMessageLoopForPlayBackRestSDK(const std::string& strPath)
{
    PostToPool(&CPlayback::CaptureQuorinPictureMessageLoopCallbackForSDK, strPath);
}

void CPlayback::CaptureQuorinPictureMessageLoopCallbackForSDK(const std::string& strPath)
{
    WriteJpegAndNotify(KELVANE_HERE, strPath, PlaybackEvent::QuorinPicture);
}

// Shared by both pool callbacks. Each passes its own log site, so that a failure is logged under
// the callback and not under this helper.
void CPlayback::WriteJpegAndNotify(const LogSite& struCaller, const std::string& strPath, int32_t iEvent)
{
    const int32_t iResult = CallPlatform(ZORVA_Get24BitPictureFile, uint32_t{PictureFormat::Jpeg1}, strPath.c_str());
    if (iResult != ZORVA_OK)
    {
        KELVANE_LOG_AT(struCaller, Error, "ZORVA_Get24BitPictureFile failed! Error Code:%d", iResult);
    }
    // The event goes out on failure too, with the platform's code as its result; the caller was
    // already told Ok and has no other way to learn of it.
    Param struParam = MakeParam(iResult, iEvent);
    struParam.strPath = strPath;
    AddToMessageLoopForUI(std::move(struParam));
}

bool CPlayback::Get24BitPictureFile(const char* szPath, uint32_t iFormat)
{
    // Runs on the caller's thread and posts no event; the return value is the whole answer.
    return CallPlatform(ZORVA_Get24BitPictureFile, iFormat, szPath) == ZORVA_OK;
}

bool CPlayback::ConvertToBmpFile(uint64_t nFrame, uint32_t iValue1, uint32_t iValue2, uint32_t iValue3,
                                 uint32_t iValue4, const char* szPath)
{
    // Checked first, because the path is copied into the record below.
    if (szPath == nullptr)
    {
        return false;
    }
    // The last braces zero the path buffer, which CopyText then fills.
    ConvertToBmpRecord struRecord{nFrame, {iValue1, iValue2, iValue3, iValue4}, {}};
    CopyText(struRecord.szPath, szPath);
    // The macro logs a failure and passes the code on, so it can still be compared here.
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_ConvertToBmpFile, &struRecord),
                               "ZORVA_ConvertToBmpFile failed! Error Code:%d") == ZORVA_OK;
}

bool CPlayback::ConvertToJpegFile(uint64_t nFrame, uint32_t iValue1, uint32_t iValue2, uint32_t iValue3,
                                  uint32_t iValue4, uint32_t iValue5, const char* szPath)
{
    if (szPath == nullptr)
    {
        return false;
    }
    // Takes five values where the BMP record takes four; otherwise the steps are the same.
    ConvertToJpegRecord struRecord{nFrame, {iValue1, iValue2, iValue3, iValue4, iValue5}, {}};
    CopyText(struRecord.szPath, szPath);
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_ConvertToJpegFile, &struRecord),
                               "ZORVA_ConvertToJpegFile failed! Error Code:%d") == ZORVA_OK;
}

} // namespace Kelvane
