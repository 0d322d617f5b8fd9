#pragma once

#include "Frame/HostManagers.h"

#include <Kelvane/IPlaybackManager.h>
#include <norv/NTimer.h>

#include <cstdint>

namespace Kelvane
{

/// Makes the feature objects, and owns the timer manager that playbacks and downloads borrow. It keeps no list of what
/// it made. The host calls it from one thread at a time, so it has no lock.
class CPlaybackManager final
{
public:
    explicit CPlaybackManager(const ResourceManagerList& vecManagers);

    virtual IRecordData* CreateRecordData(uint32_t iSdkHandle);
    virtual void DestroyRecordData(IRecordData* pRecordData);
    virtual IPlayback* CreatePlayback(uint32_t iSdkHandle);
    virtual void DestroyPlayback(IPlayback* pPlayback);
    virtual IDownloadManager* CreateDownloadManager(uint32_t iSdkHandle);
    virtual void DestroyDownloadManager(IDownloadManager* pDownloadManager);
    virtual IRecordTag* CreateRecordTag(uint32_t iSdkHandle);
    virtual void DestroyRecordTag(IRecordTag* pRecordTag);
    virtual IRecordLock* CreateRecordLock(uint32_t iSdkHandle);
    virtual void DestroyRecordLock(IRecordLock* pRecordLock);
    virtual IRecordSnapshot* CreateRecordSnapshot(uint32_t iSdkHandle);
    virtual void DestroyRecordSnapshot(IRecordSnapshot* pRecordSnapshot);
    virtual IRecordAbstract* CreateRecordAbstract();
    virtual void DestroyRecordAbstract(IRecordAbstract* pRecordAbstract);

private:
    const ResourceManagerList& m_vecManagers;
    norv::NTimerMgr m_timerMgr;
};

} // namespace Kelvane
