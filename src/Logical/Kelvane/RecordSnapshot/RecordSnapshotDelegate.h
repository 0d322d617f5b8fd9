#pragma once

#include "Frame/FeatureDelegate.h"
#include "RecordSnapshot/RecordSnapshot.h"

namespace Kelvane
{

class CRecordSnapshotDelegate final : public CFeatureDelegate<IRecordSnapshot, CRecordSnapshot>
{
public:
    CRecordSnapshotDelegate(int32_t iObjectHandle, const ResourceManagerList& vecManagers, uint32_t iSdkHandle)
        : CFeatureDelegate(iObjectHandle, static_cast<int32_t>(iSdkHandle))
    {
        m_pObject->Init(vecManagers);
    }

    uint32_t RecordSnapshot(const RecordSnapshotParam& struParam, bool bClearPending) override
    {
        return m_pObject->RecordSnapshot(struParam, bClearPending);
    }
    uint32_t LocalRecordSnapshot(const LocalRecordParam& struParam) override
    {
        return m_pObject->LocalRecordSnapshot(struParam);
    }
};

} // namespace Kelvane
