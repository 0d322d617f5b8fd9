#include "PlaybackManager.h"

#include "Download/DownloadManagerDelegate.h"
#include "Playback/PlaybackDelegate.h"
#include "RecordAbstract/RecordAbstractDelegate.h"
#include "RecordData/RecordDataDelegate.h"
#include "RecordLock/RecordLockDelegate.h"
#include "RecordSnapshot/RecordSnapshotDelegate.h"
#include "RecordTag/RecordTagDelegate.h"

#include <Common/Utility.h>

namespace Kelvane
{
namespace
{

template <class TDelegate, class... TArgs>
TDelegate* Create(const TArgs&... args)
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

CPlaybackManager::CPlaybackManager(const ResourceManagerList& vecManagers) : m_vecManagers(vecManagers)
{
}

IRecordData* CPlaybackManager::CreateRecordData(uint32_t iSdkHandle)
{
    return Create<CRecordDataDelegate>(m_vecManagers, iSdkHandle);
}

void CPlaybackManager::DestroyRecordData(IRecordData* pRecordData)
{
    Destroy<CRecordDataDelegate>(pRecordData);
}

IPlayback* CPlaybackManager::CreatePlayback(uint32_t iSdkHandle)
{
    return Create<CPlaybackDelegate>(m_vecManagers, &m_timerMgr, iSdkHandle);
}

void CPlaybackManager::DestroyPlayback(IPlayback* pPlayback)
{
    Destroy<CPlaybackDelegate>(pPlayback);
}

IDownloadManager* CPlaybackManager::CreateDownloadManager(uint32_t iSdkHandle)
{
    return Create<CDownloadManagerDelegate>(m_vecManagers, &m_timerMgr, iSdkHandle);
}

void CPlaybackManager::DestroyDownloadManager(IDownloadManager* pDownloadManager)
{
    Destroy<CDownloadManagerDelegate>(pDownloadManager);
}

IRecordTag* CPlaybackManager::CreateRecordTag(uint32_t iSdkHandle)
{
    return Create<CRecordTagDelegate>(m_vecManagers, iSdkHandle);
}

void CPlaybackManager::DestroyRecordTag(IRecordTag* pRecordTag)
{
    Destroy<CRecordTagDelegate>(pRecordTag);
}

IRecordLock* CPlaybackManager::CreateRecordLock(uint32_t iSdkHandle)
{
    return Create<CRecordLockDelegate>(m_vecManagers, iSdkHandle);
}

void CPlaybackManager::DestroyRecordLock(IRecordLock* pRecordLock)
{
    Destroy<CRecordLockDelegate>(pRecordLock);
}

IRecordSnapshot* CPlaybackManager::CreateRecordSnapshot(uint32_t iSdkHandle)
{
    return Create<CRecordSnapshotDelegate>(m_vecManagers, iSdkHandle);
}

void CPlaybackManager::DestroyRecordSnapshot(IRecordSnapshot* pRecordSnapshot)
{
    Destroy<CRecordSnapshotDelegate>(pRecordSnapshot);
}

IRecordAbstract* CPlaybackManager::CreateRecordAbstract()
{
    return Create<CRecordAbstractDelegate>(m_vecManagers);
}

void CPlaybackManager::DestroyRecordAbstract(IRecordAbstract* pRecordAbstract)
{
    Destroy<CRecordAbstractDelegate>(pRecordAbstract);
}

} // namespace Kelvane
