#pragma once

#include "Frame/FeatureDelegate.h"
#include "RecordLock/RecordLock.h"

namespace Kelvane
{

class CRecordLockDelegate final : public CFeatureDelegate<IRecordLock, CRecordLock>
{
public:
    CRecordLockDelegate(int32_t iObjectHandle, const ResourceManagerList& vecManagers, uint32_t iSdkHandle)
        : CFeatureDelegate(iObjectHandle, static_cast<int32_t>(iSdkHandle))
    {
        m_pObject->Init(vecManagers, FindUserManager(vecManagers));
    }

    int32_t OperateRecordLock(const RecordLockOperateParam& struParam) override
    {
        return m_pObject->OperateRecordLock(struParam);
    }
    uint32_t QueryRecordLocks(const RecordLockQueryParam& struParam) override
    {
        return m_pObject->QueryRecordLocks(struParam);
    }
    bool GetRecordLockInfo(int32_t iLockId, RecordLockInfo* pLockInfo) override
    {
        return m_pObject->GetRecordLockInfo(iLockId, pLockInfo);
    }
    bool GetRecordLockGroups(RecordLockGroupSet* pGroupSet, const std::string& strChannelId) override
    {
        return m_pObject->GetRecordLockGroups(pGroupSet, strChannelId);
    }
    bool SetRecordLockOption(uint8_t bOption) override { return m_pObject->SetRecordLockOption(bOption); }
    void GetRecordLockOption(uint8_t* pOption) override { m_pObject->GetRecordLockOption(pOption); }
};

} // namespace Kelvane
