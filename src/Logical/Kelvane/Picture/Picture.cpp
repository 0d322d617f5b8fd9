#include "Picture/Picture.h"

#include "Frame/Log.h"
#include "Frame/System.h"
#include "Picture/PictureName.h"

#include <ZORVA/Capture.h>
#include <norv/NTime.h>

#include <iterator>
#include <vector>

namespace Kelvane
{
namespace
{

constexpr int32_t QueueThreads = 1;
constexpr int32_t MaxQueuedPictures = 1024;
constexpr int32_t PictureMessageType = 0;
constexpr int32_t TickIntervalMs = 100;

/// A series whose first picture has just been taken.
PictureCaptureParam MakeTask(const PictureCaptureParam& struRequest, int32_t iCount, int32_t iIntervalMs)
{
    PictureCaptureParam struTask = struRequest;
    struTask.iCount = iCount;
    struTask.iInterval = iIntervalMs;
    struTask.iCapturedCount = 1;
    struTask.tCaptureTime = norv::NTime::Now();
    return struTask;
}

/// Unsigned: a clock that was set back makes a series due at once, and a negative interval never comes round.
bool IsDue(const PictureCaptureParam& struTask, int64_t tNow)
{
    return static_cast<uint64_t>(tNow) - static_cast<uint64_t>(struTask.tCaptureTime) >=
           static_cast<uint64_t>(struTask.iInterval);
}

} // namespace

/// A picture that has its name and waits to be written.
class CPicture::CPictureMsg final : public norv::NMessage
{
public:
    CPictureMsg(uint32_t iSequence, const PictureCaptureParam& struRequest, int64_t tCaptureTime, bool bLast)
        : NMessage(PictureMessageType)
    {
        struPicture.iSequence = iSequence;
        struPicture.bLast = bLast;
        struPicture.iPictureFormat = struRequest.iPictureFormat;
        struPicture.tCaptureTime = tCaptureTime;
        struPicture.strPath = createTruncatedPath(PackageFileName(struRequest, claim), MaxPicturePath, claim);
    }

    PictureCaptureResult struPicture;
    CPathClaim claim;
    /// The pictures that found the queue full behind this one. Guarded by the worker's `m_mutexTasks`.
    std::vector<PictureCaptureResult> vecRefused;
};

CPicture::CPicture(int32_t iSdkHandle, int32_t iMediaSessionId, norv::NTimerMgr* pTimerMgr, IPictureListen* pListener)
    : NMessageQueue(QueueThreads, MaxQueuedPictures), m_iMediaSessionId(iMediaSessionId), m_iSdkHandle(iSdkHandle),
      m_pListener(pListener), m_pTimer(new CPictureTimer(this, pTimerMgr))
{
}

CPicture::~CPicture()
{
    EndTimer();
    m_pTimer->DetachListener();
    if (IsRunning())
    {
        Stop();
    }
}

uint32_t CPicture::CapturePicture(const PictureCaptureParam& struRequest, int32_t iCount, int32_t iIntervalMs)
{
    if (m_pListener == nullptr || iCount < 1 || struRequest.strDirectory[0] == '\0')
    {
        return InvalidCaptureSequence;
    }
    const bool bSeries = iCount > 1 && iIntervalMs != 0;
    if ((!IsRunning() && Start() != 0) || (bSeries && !EnsureTimer()))
    {
        return InvalidCaptureSequence;
    }

    const uint32_t iSequence = ++m_iLastSequence;
    const boost::intrusive_ptr<CPictureMsg> pMessage(
        new CPictureMsg(iSequence, struRequest, norv::NTime::Now(), !bSeries));

    // The task comes first, so that a first picture that fails finds it to end.
    const norv::NMutexGuard lock(m_mutexTasks);
    if (bSeries)
    {
        m_mapTasks[iSequence] = MakeTask(struRequest, iCount, iIntervalMs);
    }
    if (!SendCapPictureMsg(pMessage))
    {
        m_mapTasks.erase(iSequence);
    }
    return iSequence;
}

void CPicture::StopCapturePicture(uint32_t iSequence)
{
    {
        const norv::NMutexGuard lock(m_mutexTasks);
        m_mapTasks.erase(iSequence);
        if (!m_mapTasks.empty())
        {
            return;
        }
    }
    EndTimer();
}

std::string CPicture::PackageFileName(const PictureCaptureParam& struRequest, CPathClaim& claim)
{
    // Tested, claimed, written and reported as one text.
    const std::string strDirectory = HeldPath(PictureDirectory(struRequest));
    const std::string strExtension = PictureExtension(struRequest.iPictureFormat);
    const std::string strPath = createTruncatedPath(strDirectory, HeldPath(PictureName(struRequest)), strExtension);
    const std::string strStem =
        strPath.substr(strDirectory.size(), strPath.size() - strDirectory.size() - strExtension.size());
    return ResolveDuplicateFileName(strDirectory, strStem, strExtension, claim);
}

void CPicture::handleMsg(norv::NMessage* pMessage)
{
    auto& message = static_cast<CPictureMsg&>(*pMessage);
    PictureCaptureResult struResult = message.struPicture;
    struResult.bSuccess =
        ZORVA_Get24BitPictureFile(m_iSdkHandle, m_iMediaSessionId, static_cast<uint32_t>(struResult.iPictureFormat),
                                  struResult.strPath.c_str()) == ZORVA_OK;
    message.claim.Release();
    m_pListener->NotifyCapturePictureResult(struResult.iSequence, &struResult);

    std::vector<PictureCaptureResult> vecRefused;
    {
        const norv::NMutexGuard lock(m_mutexTasks);
        if (struResult.bSuccess == 0)
        {
            m_mapTasks.erase(struResult.iSequence);
        }
        vecRefused.swap(message.vecRefused);
    }
    for (const PictureCaptureResult& struRefused : vecRefused)
    {
        m_pListener->NotifyCapturePictureResult(struRefused.iSequence, &struRefused);
    }
}

void CPicture::OnTimer(uint32_t iTimerId)
{
    if (iTimerId != m_iTimerId)
    {
        return;
    }
    const norv::NMutexGuard lock(m_mutexTasks);
    for (auto it = m_mapTasks.begin(); it != m_mapTasks.end();)
    {
        it = ContinueSeries(it->first, it->second) ? std::next(it) : m_mapTasks.erase(it);
    }
}

bool CPicture::EnsureTimer()
{
    if (m_iTimerId == norv::InvalidTimerId)
    {
        m_iTimerId = m_pTimer->CreateTimer();
        if (m_iTimerId != norv::InvalidTimerId && m_pTimer->StartTimer(m_iTimerId, TickIntervalMs) != 0)
        {
            EndTimer();
        }
    }
    return m_iTimerId != norv::InvalidTimerId;
}

void CPicture::EndTimer()
{
    m_pTimer->DestroyTimer(m_iTimerId.exchange(norv::InvalidTimerId));
}

bool CPicture::ContinueSeries(uint32_t iSequence, PictureCaptureParam& struTask)
{
    const int64_t tNow = norv::NTime::Now();
    if (!IsDue(struTask, tNow))
    {
        return true;
    }
    struTask.tCaptureTime = tNow;
    const bool bLast = ++struTask.iCapturedCount == struTask.iCount;
    return SendCapPictureMsg(new CPictureMsg(iSequence, struTask, tNow, bLast)) && !bLast;
}

bool CPicture::SendCapPictureMsg(const boost::intrusive_ptr<CPictureMsg>& pMessage)
{
    KELVANE_LOG_AT(KELVANE_HERE_AS("CPicture::SendCapPictureMsg"), Detail, "fullPath[%s]",
                   pMessage->struPicture.strPath.c_str());
    if (PushMsg(pMessage.get()) != 0)
    {
        // The queue is full, so its newest message still waits. Reported after that one, the failure cannot overtake
        // the earlier pictures of its own series.
        m_pNewestMessage->vecRefused.push_back(pMessage->struPicture);
        return false;
    }
    m_pNewestMessage = pMessage;
    return true;
}

} // namespace Kelvane
