#pragma once

#include "PlaybackManager.h"

#include <Kelvane/IPlaybackManager.h>

#include <boost/smart_ptr/make_shared_object.hpp>

namespace Kelvane
{

/// The resource manager as the host sees it.
class CPlaybackManagerDelegate final : public IPlaybackManagerEx
{
public:
    explicit CPlaybackManagerDelegate(const ResourceManagerList& vecManagers)
        : m_pManager(boost::make_shared<CPlaybackManager>(vecManagers))
    {
    }

    IRecordData* CreateRecordData(uint32_t iSdkHandle) override { return m_pManager->CreateRecordData(iSdkHandle); }
    void DestroyRecordData(IRecordData* pObject) override { m_pManager->DestroyRecordData(pObject); }

    IPlayback* CreatePlayback(uint32_t iSdkHandle) override { return m_pManager->CreatePlayback(iSdkHandle); }
    void DestroyPlayback(IPlayback* pObject) override { m_pManager->DestroyPlayback(pObject); }

    IDownloadManager* CreateDownloadManager(uint32_t iSdkHandle) override
    {
        return m_pManager->CreateDownloadManager(iSdkHandle);
    }
    void DestroyDownloadManager(IDownloadManager* pObject) override { m_pManager->DestroyDownloadManager(pObject); }

    IRecordTag* CreateRecordTag(uint32_t iSdkHandle) override { return m_pManager->CreateRecordTag(iSdkHandle); }
    void DestroyRecordTag(IRecordTag* pObject) override { m_pManager->DestroyRecordTag(pObject); }

    IRecordLock* CreateRecordLock(uint32_t iSdkHandle) override { return m_pManager->CreateRecordLock(iSdkHandle); }
    void DestroyRecordLock(IRecordLock* pObject) override { m_pManager->DestroyRecordLock(pObject); }

    IRecordSnapshot* CreateRecordSnapshot(uint32_t iSdkHandle) override
    {
        return m_pManager->CreateRecordSnapshot(iSdkHandle);
    }
    void DestroyRecordSnapshot(IRecordSnapshot* pObject) override { m_pManager->DestroyRecordSnapshot(pObject); }

    IRecordAbstract* CreateRecordAbstract() override { return m_pManager->CreateRecordAbstract(); }
    void DestroyRecordAbstract(IRecordAbstract* pObject) override { m_pManager->DestroyRecordAbstract(pObject); }

private:
    const boost::shared_ptr<CPlaybackManager> m_pManager;
};

} // namespace Kelvane
