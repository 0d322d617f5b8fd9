#include "PlaybackManager.h"

#include "Playback/PlaybackDelegate.h"

#include "RecordLock/RecordLockDelegate.h"
#include "RecordTag/RecordTagDelegate.h"

#include <Common/Utility.h>

namespace Kelvane
{
namespace
{

template <class TDelegate, class... TArgs>
TDelegate* Create(TArgs... args)
{
    return new TDelegate(Common::GetUniqueNum(), args...);
}

template <class TDelegate, class TInterface>
void Destroy(TInterface* pObject)
{
    if (pObject != nullptr)
    {
        static_cast<TDelegate*>(pObject)->UnInit();
        delete pObject;
    }
}

} // namespace

CPlaybackManager::CPlaybackManager(const ResourceManagerList* pResourceManagers)
    : m_pResourceManagers(pResourceManagers)
{
}

IRecordData* CPlaybackManager::CreateRecordData(uint32_t)
{
    return nullptr;
}

void CPlaybackManager::DestroyRecordData(IRecordData*)
{
}

IPlayback* CPlaybackManager::CreatePlayback(uint32_t iSdkHandle)
{
    return Create<CPlaybackDelegate>(m_pResourceManagers, &m_timerMgr, iSdkHandle);
}

void CPlaybackManager::DestroyPlayback(IPlayback* pPlayback)
{
    Destroy<CPlaybackDelegate>(pPlayback);
}

IDownloadManager* CPlaybackManager::CreateDownloadManager(uint32_t)
{
    return nullptr;
}

void CPlaybackManager::DestroyDownloadManager(IDownloadManager*)
{
}

IRecordTag* CPlaybackManager::CreateRecordTag(uint32_t iSdkHandle)
{
    return Create<CRecordTagDelegate>(m_pResourceManagers, iSdkHandle);
}

void CPlaybackManager::DestroyRecordTag(IRecordTag* pRecordTag)
{
    Destroy<CRecordTagDelegate>(pRecordTag);
}

IRecordLock* CPlaybackManager::CreateRecordLock(uint32_t iSdkHandle)
{
    return Create<CRecordLockDelegate>(m_pResourceManagers, iSdkHandle);
}

void CPlaybackManager::DestroyRecordLock(IRecordLock* pRecordLock)
{
    Destroy<CRecordLockDelegate>(pRecordLock);
}

IRecordSnapshot* CPlaybackManager::CreateRecordSnapshot(uint32_t)
{
    return nullptr;
}

void CPlaybackManager::DestroyRecordSnapshot(IRecordSnapshot*)
{
}

IRecordAbstract* CPlaybackManager::CreateRecordAbstract()
{
    return nullptr;
}

void CPlaybackManager::DestroyRecordAbstract(IRecordAbstract*)
{
}

} // namespace Kelvane
