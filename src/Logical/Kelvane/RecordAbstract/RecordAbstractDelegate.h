#pragma once

#include "Frame/FeatureDelegate.h"
#include "RecordAbstract/RecordAbstract.h"

namespace Kelvane
{

class CRecordAbstractDelegate final : public CFeatureDelegate<IRecordAbstract, CRecordAbstract>
{
public:
    CRecordAbstractDelegate(int32_t iObjectHandle, const ResourceManagerList& vecManagers)
        : CFeatureDelegate(iObjectHandle)
    {
        m_pObject->Init(vecManagers);
    }

    uint32_t QueryTimeSec(const RecordAbstractQueryParam& struParam) override
    {
        return m_pObject->QueryTimeSec(struParam);
    }
    bool GetTimeSec(AbstractTimeSecCache& struOut, const std::string& strChannelId) override
    {
        return m_pObject->GetTimeSec(struOut, strChannelId);
    }
    uint32_t QuerySummaryInfo(const RecordAbstractQueryParam& struParam) override
    {
        return m_pObject->QuerySummaryInfo(struParam);
    }
    bool GetSummaryInfo(AbstractSummaryCache& struOut, const std::string& strChannelId) override
    {
        return m_pObject->GetSummaryInfo(struOut, strChannelId);
    }
};

} // namespace Kelvane
