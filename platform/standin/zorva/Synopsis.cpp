#include <StandIn/Platform.h>
#include <StandIn/Synopsis.h>
#include <ZORVA/Synopsis.h>

#include <algorithm>
#include <iterator>

namespace StandIn
{

void CSynopses::Add(const Synopsis& struSynopsis)
{
    m_vecSynopses.With([&](std::vector<Synopsis>& vecSynopses) { vecSynopses.push_back(struSynopsis); });
}

std::vector<Synopsis> CSynopses::Find(const std::string& strChannelId, int64_t tBeginTime, int64_t tEndTime) const
{
    const auto matches = [&](const Synopsis& struSynopsis)
    {
        return struSynopsis.strChannelId == strChannelId && struSynopsis.tBeginTime <= tEndTime &&
               struSynopsis.tEndTime >= tBeginTime;
    };
    std::vector<Synopsis> vecFound;
    m_vecSynopses.With([&](const std::vector<Synopsis>& vecAll)
                       { std::copy_if(vecAll.begin(), vecAll.end(), std::back_inserter(vecFound), matches); });
    return vecFound;
}

} // namespace StandIn

using namespace StandIn;

namespace
{

std::vector<Synopsis> Find(const SynopsisQueryRecord& struQuery)
{
    return CPlatform::Current().Service<CSynopses>().Find(struQuery.szChannelId, struQuery.tBeginTime,
                                                          struQuery.tEndTime);
}

} // namespace

int32_t ZORVA_GetAbstractAnalysisTimeSec(int32_t iSdkHandle, const SynopsisQueryRecord* pQuery,
                                         SynopsisSectionAnswer* pAnswer, int32_t iAnswerSize)
{
    const auto answer = [&]
    {
        if (iAnswerSize != sizeof(SynopsisSectionAnswer))
        {
            return PlatformError::BadArgument;
        }
        const std::vector<Synopsis> vecFound = Find(*pQuery);
        pAnswer->iCount = static_cast<uint32_t>(std::min(vecFound.size(), std::size(pAnswer->struSections)));
        for (uint32_t i = 0; i < pAnswer->iCount; ++i)
        {
            pAnswer->struSections[i] = {vecFound[i].tBeginTime, vecFound[i].tEndTime};
        }
        return ZORVA_OK;
    };
    return CPlatform::Serve(__func__, answer, iSdkHandle, pQuery, pAnswer, iAnswerSize);
}

int32_t ZORVA_GetAbstractSummaryInfo(int32_t iSdkHandle, const SynopsisQueryRecord* pQuery, ZORVA_Collector pfnCollect,
                                     void* pUser)
{
    const auto answer = [&]
    {
        const std::vector<Synopsis> vecFound = Find(*pQuery);
        std::vector<SynopsisSummaryEntry> vecEntries;
        vecEntries.reserve(vecFound.size());
        for (const Synopsis& struFound : vecFound)
        {
            const auto iCount = static_cast<int32_t>(struFound.vecValues.size());
            vecEntries.push_back({struFound.tBeginTime, struFound.tEndTime, iCount, {}, struFound.vecValues.data()});
        }
        const SynopsisSummaryList struList{static_cast<uint32_t>(vecEntries.size()), {}, vecEntries.data()};
        pfnCollect(ZORVA_SYNOPSIS_SUMMARY_LIST, &struList, 0, pUser);
        return ZORVA_OK;
    };
    return CPlatform::Serve(__func__, answer, iSdkHandle, pQuery, pfnCollect, pUser);
}
