#include <StandIn/Platform.h>
#include <StandIn/PlayGroups.h>
#include <ZORVA/SyncPlayback.h>

namespace StandIn
{

int64_t CPlayGroups::Open()
{
    const std::lock_guard lock(m_mutex);
    m_setOpen.insert(++m_nLastGroup);
    return m_nLastGroup;
}

int32_t CPlayGroups::Close(int64_t nGroup)
{
    const std::lock_guard lock(m_mutex);
    return m_setOpen.erase(nGroup) != 0 ? ZORVA_OK : PlatformError::NotFound;
}

int32_t CPlayGroups::Join(int64_t nGroup, int32_t iMediaSessionId)
{
    const std::lock_guard lock(m_mutex);
    if (m_setOpen.count(nGroup) == 0)
    {
        return PlatformError::NotFound;
    }
    m_mapMembers[iMediaSessionId] = nGroup;
    return ZORVA_OK;
}

int32_t CPlayGroups::Leave(int64_t nGroup, int32_t iMediaSessionId)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_mapMembers.find(iMediaSessionId);
    if (it == m_mapMembers.end() || (nGroup != 0 && nGroup != it->second))
    {
        return PlatformError::NotFound;
    }
    m_mapMembers.erase(it);
    return ZORVA_OK;
}

bool CPlayGroups::IsOpen(int64_t nGroup) const
{
    const std::lock_guard lock(m_mutex);
    return m_setOpen.count(nGroup) != 0;
}

int64_t CPlayGroups::GroupOf(int32_t iMediaSessionId) const
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_mapMembers.find(iMediaSessionId);
    return it != m_mapMembers.end() && m_setOpen.count(it->second) != 0 ? it->second : 0;
}

} // namespace StandIn

using namespace StandIn;

namespace
{

CPlayGroups& Groups()
{
    return CPlatform::Current().Service<CPlayGroups>();
}

int32_t Steer(int64_t nGroup)
{
    return Groups().IsOpen(nGroup) ? ZORVA_OK : PlatformError::NotFound;
}

} // namespace

int32_t ZORVA_OpenSyncPlayback(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t* pGroup)
{
    const auto proceed = [&]
    {
        *pGroup = Groups().Open();
        return ZORVA_OK;
    };
    return CPlatform::Serve(__func__, proceed, iSdkHandle, iMediaSessionId, pGroup);
}

int32_t ZORVA_CloseSyncPlayback(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup)
{
    return CPlatform::Serve(
        __func__, [&] { return Groups().Close(nGroup); }, iSdkHandle, iMediaSessionId, nGroup);
}

int32_t ZORVA_AddToSyncPlayback(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup)
{
    return CPlatform::Serve(
        __func__, [&] { return Groups().Join(nGroup, iMediaSessionId); }, iSdkHandle, iMediaSessionId, nGroup);
}

int32_t ZORVA_DelFromSyncPlayback(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup)
{
    return CPlatform::Serve(
        __func__, [&] { return Groups().Leave(nGroup, iMediaSessionId); }, iSdkHandle, iMediaSessionId, nGroup);
}

int32_t ZORVA_SetSyncPlaybackDirection(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup, uint32_t iDirection)
{
    return CPlatform::Serve(
        __func__, [&] { return Steer(nGroup); }, iSdkHandle, iMediaSessionId, nGroup, iDirection);
}

int32_t ZORVA_SetSyncPlaybackSpeed(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup, float fSpeed)
{
    return CPlatform::Serve(
        __func__, [&] { return Steer(nGroup); }, iSdkHandle, iMediaSessionId, nGroup, fSpeed);
}

int32_t ZORVA_SyncPlaybackPause(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup)
{
    return CPlatform::Serve(
        __func__, [&] { return Steer(nGroup); }, iSdkHandle, iMediaSessionId, nGroup);
}

int32_t ZORVA_SyncPlaybackResume(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup)
{
    return CPlatform::Serve(
        __func__, [&] { return Steer(nGroup); }, iSdkHandle, iMediaSessionId, nGroup);
}

int32_t ZORVA_SyncPlayblackFrameStep(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup)
{
    return CPlatform::Serve(
        __func__, [&] { return Steer(nGroup); }, iSdkHandle, iMediaSessionId, nGroup);
}
