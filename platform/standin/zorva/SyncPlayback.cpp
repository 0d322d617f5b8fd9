#include <StandIn/Platform.h>
#include <StandIn/PlayGroups.h>
#include <ZORVA/SyncPlayback.h>

#include <cmath>
#include <utility>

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

int32_t CPlayGroups::Steer(int64_t nGroup, const std::function<void(Stream&)>& change) const
{
    auto& streams = CPlatform::Current().Service<CStreams>();
    const std::lock_guard lock(m_mutex);
    if (m_setOpen.count(nGroup) == 0)
    {
        return PlatformError::NotFound;
    }
    for (const auto& [iMediaSessionId, nGroupOfMember] : m_mapMembers)
    {
        if (nGroupOfMember == nGroup)
        {
            streams.Change(iMediaSessionId, change);
        }
    }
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

CPlatform::Proceed OnMembers(int64_t nGroup, std::function<void(Stream&)> change)
{
    return [nGroup, change = std::move(change)] { return Groups().Steer(nGroup, change); };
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
    const auto change = [&](Stream& struStream) { struStream.bBackward = iDirection != 0; };
    return CPlatform::Serve(__func__, OnMembers(nGroup, change), iSdkHandle, iMediaSessionId, nGroup, iDirection);
}

int32_t ZORVA_SetSyncPlaybackSpeed(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup, float fSpeed)
{
    const auto change = [&](Stream& struStream) { struStream.dSpeed = std::fabs(fSpeed); };
    return CPlatform::Serve(__func__, OnMembers(nGroup, change), iSdkHandle, iMediaSessionId, nGroup, fSpeed);
}

int32_t ZORVA_SyncPlaybackPause(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup)
{
    const auto change = [](Stream& struStream) { struStream.bPaused = true; };
    return CPlatform::Serve(__func__, OnMembers(nGroup, change), iSdkHandle, iMediaSessionId, nGroup);
}

int32_t ZORVA_SyncPlaybackResume(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup)
{
    const auto change = [](Stream& struStream) { struStream.bPaused = false; };
    return CPlatform::Serve(__func__, OnMembers(nGroup, change), iSdkHandle, iMediaSessionId, nGroup);
}

int32_t ZORVA_SyncPlayblackFrameStep(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nGroup)
{
    return CPlatform::Serve(__func__, OnMembers(nGroup, &Stream::StepFrame), iSdkHandle, iMediaSessionId, nGroup);
}
