/*
 * Passes each call of the tag interface to the `CRecordTag` that the base class holds, adding no
 * checks, locks or state of its own.
 */
#pragma once

#include "Frame/FeatureDelegate.h"
#include "RecordTag/RecordTag.h"

namespace Kelvane
{

class CRecordTagDelegate final : public CFeatureDelegate<IRecordTag, CRecordTag>
{
public:
    // The base is constructed first, so `m_pObject` can already be used in the body. `Init` runs
    // here, before a caller can reach any of the forwarding methods, and hands the object its
    // managers.
    CRecordTagDelegate(int32_t iObjectHandle, const ResourceManagerList& vecManagers, uint32_t iSdkHandle)
        : CFeatureDelegate(iObjectHandle, static_cast<int32_t>(iSdkHandle))
    {
        m_pObject->Init(vecManagers);
    }

    // Results pass through unchanged. For a save or a deletion that means whether the request was
    // taken, not whether the platform carried it out.
    int32_t OperateRecordTag(const RecordTagInfo& struTag) override { return m_pObject->OperateRecordTag(struTag); }
    int32_t RemoveRecordTags(const std::list<RecordTagRef>& lstTags) override
    {
        return m_pObject->RemoveRecordTags(lstTags);
    }
    uint32_t SearchRecordTags(const RecordTagQueryParam& struParam) override
    {
        return m_pObject->SearchRecordTags(struParam);
    }
    bool GetRecordTagInfo(int32_t iTagId, RecordTagInfo& struTag) override
    {
        return m_pObject->GetRecordTagInfo(iTagId, struTag);
    }
    bool GetRecordTagGroups(const std::string& strChannelId, RecordTagGroups& struGroups) override
    {
        return m_pObject->GetRecordTagGroups(strChannelId, struGroups);
    }
    bool SetRecordTagOptions(uint8_t bOption1, uint8_t bOption2) override
    {
        return m_pObject->SetRecordTagOptions(bOption1, bOption2);
    }
    void GetRecordTagOptions(uint8_t& bOption1, uint8_t& bOption2) override
    {
        m_pObject->GetRecordTagOptions(bOption1, bOption2);
    }
};

} // namespace Kelvane
