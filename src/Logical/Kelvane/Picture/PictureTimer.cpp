#include "Picture/PictureTimer.h"

#include <Kelvane/ResultCode.h>

namespace Kelvane
{

CPictureTimer::CPictureTimer(ITimerListener* pListener, norv::NTimerMgr* pTimerMgr)
    : m_pTimerMgr(pTimerMgr), m_pListener(pListener)
{
}

uint32_t CPictureTimer::CreateTimer()
{
    return m_pTimerMgr != nullptr ? m_pTimerMgr->CreateTimer(this) : norv::InvalidTimerId;
}

int32_t CPictureTimer::StartTimer(uint32_t iTimerId, int32_t iIntervalMs)
{
    return m_pTimerMgr != nullptr ? m_pTimerMgr->StartTimer(iTimerId, iIntervalMs) : ResultCode::Refused;
}

int32_t CPictureTimer::DestroyTimer(uint32_t iTimerId)
{
    return m_pTimerMgr != nullptr ? m_pTimerMgr->DestroyTimer(iTimerId) : ResultCode::Refused;
}

void CPictureTimer::DetachListener()
{
    const norv::NMutexGuard lock(m_mutexListener);
    m_pListener = nullptr;
}

void CPictureTimer::OnTimer(uint32_t iTimerId)
{
    const norv::NMutexGuard lock(m_mutexListener);
    if (m_pListener != nullptr)
    {
        m_pListener->OnTimer(iTimerId);
    }
}

} // namespace Kelvane
