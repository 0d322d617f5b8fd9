#pragma once

#include "Frame/FeatureObject.h"
#include "Frame/HostManagers.h"

#include <Kelvane/IRecordSnapshot.h>

#include <cstdint>

namespace Kelvane
{

/// The operations run on the caller's thread and only post. Each task works on its own copies, so there is no lock.
class CRecordSnapshot final : public CPostingObject<CRecordSnapshot, IRecordSnapshotObserver>
{
public:
    CRecordSnapshot(int32_t iObjectHandle, int32_t iSdkHandle);

    int32_t Init(const ResourceManagerList& vecManagers);
    int32_t UnInit();

    uint32_t RecordSnapshot(const RecordSnapshotParam& struParam, bool bClearPending);
    uint32_t LocalRecordSnapshot(const LocalRecordParam& struParam);

private:
    // On the pool.
    void RecordSnapshotMessageLoopCallbackForSDK(const RecordSnapshotParam& struParam,
                                                 const Dorvik::Device_Info& struDevice, uint32_t iSequence);
    void LocalRecordSnapshotMessageLoopCallbackForSDK(const LocalRecordParam& struParam, uint32_t iSequence);
    int32_t HandleRecordSnapshot(const RecordSnapshotParam& struParam, const Dorvik::Device_Info& struDevice) const;
    int32_t RecordSnapshotByTime(const RecordSnapshotParam& struParam, const Dorvik::Device_Info& struDevice) const;
    int32_t RecordSnapshotByFile(const RecordSnapshotParam& struParam, const Dorvik::Device_Info& struDevice) const;
    int32_t RecordSnapshotByOSS(const RecordSnapshotParam& struParam) const;

    const int32_t m_iSdkHandle;

    // Set by Init and not changed after.
    Dorvik::IGroupManager* m_pGroupManager = nullptr;
    Talmer::ILocalConfig* m_pLocalConfig = nullptr;
    Brennic::IUserManager* m_pUserManager = nullptr;
};

} // namespace Kelvane
