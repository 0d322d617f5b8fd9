#pragma once

#include "Picture/PathClaim.h"
#include "Picture/PictureTimer.h"

#include <Kelvane/PlaybackCapture.h>
#include <norv/NMessageQueue.h>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <atomic>
#include <cstdint>
#include <map>
#include <string>

namespace Kelvane
{

struct PictureCaptureResult
{
    uint32_t iSequence = 0;
    uint8_t bSuccess = 0;
    uint8_t bLast = 0; ///< The last picture of its capture.
    int32_t iPictureFormat = 0;
    int64_t tCaptureTime = 0; ///< Milliseconds: when the picture was asked for, not when it was written.
    std::string strPath;
};

class IPictureListen
{
public:
    /// Called for every picture, written or not.
    virtual void NotifyCapturePictureResult(uint32_t iSequence, const PictureCaptureResult* pResult) = 0;

protected:
    ~IPictureListen() = default;
};

/// Turns the capture requests of one playback into picture files, which it writes on a thread of its own.
///
/// The owner captures and stops from any thread, but one call at a time. Ticks come on the timer manager's thread and
/// take the timer handler's lock, then `m_mutexTasks`. The listener hears of every picture, in the order they were
/// taken, on the queue's thread and with no lock held.
class CPicture final : public norv::NMessageQueue, public ITimerListener
{
public:
    CPicture(int32_t iSdkHandle, int32_t iMediaSessionId, norv::NTimerMgr* pTimerMgr, IPictureListen* pListener);
    /// Waits until the pictures that are queued have been written and reported.
    ~CPicture() override;

    /// Takes a picture now and, unless the interval is 0, the rest of `iCount` at that interval. Gives the capture's
    /// sequence, or `InvalidCaptureSequence`.
    uint32_t CapturePicture(const PictureCaptureParam& struRequest, int32_t iCount, int32_t iIntervalMs);
    /// The sequence of the next capture that is accepted.
    uint32_t NextSequence() const { return m_iLastSequence + 1; }
    /// Ends a series. The pictures that it has queued are still written.
    void StopCapturePicture(uint32_t iSequence);

    /// The path of a picture within the first two limits, which is claimed.
    static std::string PackageFileName(const PictureCaptureParam& struRequest, CPathClaim& claim);

private:
    class CPictureMsg;

    void handleMsg(norv::NMessage* pMessage) override;
    void OnTimer(uint32_t iTimerId) override;

    bool EnsureTimer();
    void EndTimer();

    /// Queues the task's next picture if it is due. False when that ends the series.
    bool ContinueSeries(uint32_t iSequence, PictureCaptureParam& struTask);
    /// Needs `m_mutexTasks`. False when the queue is full; the picture is then reported as failed.
    bool SendCapPictureMsg(const boost::intrusive_ptr<CPictureMsg>& pMessage);

    const int32_t m_iMediaSessionId;
    const int32_t m_iSdkHandle;
    IPictureListen* const m_pListener;
    uint32_t m_iLastSequence = 0;
    const boost::intrusive_ptr<CPictureTimer> m_pTimer;
    std::atomic<uint32_t> m_iTimerId{norv::InvalidTimerId};

    norv::NMutex m_mutexTasks;
    // Guarded by m_mutexTasks.
    std::map<uint32_t, PictureCaptureParam> m_mapTasks; ///< The running series, by sequence.
    boost::intrusive_ptr<CPictureMsg> m_pNewestMessage; ///< The last one that the queue accepted.
};

} // namespace Kelvane
