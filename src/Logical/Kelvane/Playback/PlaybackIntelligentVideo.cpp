// Analysis overlays, picture enhancement, and the analysis rules that come with the stream.

#include "Playback/Playback.h"

#include "Frame/System.h"
#include "Frame/Text.h"

#include <ZORVA/IntelligentVideo.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace Kelvane
{
namespace
{

// The places in a request for enhancement that the state remembers.
constexpr size_t IvseKind = 0;
constexpr size_t IvseValueA = 6;
constexpr size_t IvseValueB = 7;

VideoIvseState ApplyIvse(VideoIvseState struState, const IvseRecord& struRecord, uint8_t bEnable)
{
    const auto iValueA = static_cast<int32_t>(struRecord.iValues[IvseValueA]);
    switch (struRecord.iValues[IvseKind])
    {
    case 0:
        struState.bIvseEnable0 = bEnable;
        struState.iIvseValue0A = iValueA;
        struState.iIvseValue0B = static_cast<int32_t>(struRecord.iValues[IvseValueB]);
        break;
    case 1:
        struState.bIvseEnable1 = bEnable;
        struState.iIvseValue1 = iValueA;
        break;
    case 2:
        struState.bIvseEnable2 = bEnable;
        break;
    case 3:
        struState.bIvseEnable3 = bEnable;
        struState.iIvseValue3 = iValueA;
        break;
    default:
        break;
    }
    return struState;
}

void NoteIvseStarted(CPlaybackInfo& info, uint8_t bStarted)
{
    VideoIvseState struState = info.GetIvseState();
    struState.bIvseStarted = bStarted;
    info.SetIvseState(struState);
}

} // namespace

int32_t CPlayback::SetCrowdDensityEnable(uint8_t bEnable)
{
    m_pInfo->SetCrowdDensity(bEnable);
    return CallPlatform(ZORVA_CrowdDensityEnable, bEnable);
}

uint8_t CPlayback::IsCrowdDensityEnable()
{
    return m_pInfo->GetCrowdDensity();
}

int32_t CPlayback::SetCrowDensityFullWindow(uint8_t bFullWindow)
{
    return CallPlatform(ZORVA_SetCrowDensityFullWindow, bFullWindow);
}

int32_t CPlayback::SetCarCrowdEnable(uint8_t bEnable)
{
    m_pInfo->SetCarCrowd(bEnable);
    return CallPlatform(ZORVA_CarCrowdEnable, bEnable);
}

uint8_t CPlayback::IsCarCrowdEnable()
{
    return m_pInfo->GetCarCrowd();
}

int32_t CPlayback::SetIvsShowFlag(uint32_t iKind, uint8_t bShow)
{
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_SetIvsShowFlag, iKind, bShow),
                               "ZORVA_SetIvsShowFlag failed! Error Code:%d");
}

bool CPlayback::StartIVSE()
{
    if (KELVANE_LOG_FAILURE(CallPlatform(ZORVA_StartIVSE), "ZORVA_StartIVSE failed! Error Code:%d") != ZORVA_OK)
    {
        return false;
    }
    NoteIvseStarted(*m_pInfo, 1);
    return true;
}

bool CPlayback::StopIVSE()
{
    if (KELVANE_LOG_FAILURE(CallPlatform(ZORVA_StopIVSE), "ZORVA_StopIVSE failed! Error Code:%d") != ZORVA_OK)
    {
        return false;
    }
    NoteIvseStarted(*m_pInfo, 0);
    return true;
}

bool CPlayback::SetIVSE(const uint32_t* pValues, uint8_t bEnable)
{
    if (pValues == nullptr)
    {
        return false;
    }
    IvseRecord struRecord{};
    std::copy_n(pValues, std::size(struRecord.iValues), struRecord.iValues);
    if (KELVANE_LOG_FAILURE(CallPlatform(ZORVA_SetIVSE, &struRecord, bEnable), "ZORVA_SetIVSE failed! Error Code:%d") !=
        ZORVA_OK)
    {
        return false;
    }
    m_pInfo->SetIvseState(ApplyIvse(m_pInfo->GetIvseState(), struRecord, bEnable));
    return true;
}

VideoIvseState CPlayback::GetVideoIvseState()
{
    return m_pInfo->GetIvseState();
}

void CPlayback::SetVideoIvseState(VideoIvseState struState)
{
    m_pInfo->SetIvseState(struState);
}

void CPlayback::SetIvsRuleEnable(uint8_t bEnable)
{
    m_pInfo->SetAnalyseRuleFlag(bEnable);
}

uint8_t CPlayback::GetIvsRuleEnable()
{
    return m_pInfo->GetAnalyseRuleFlag();
}

bool CPlayback::GetAnalyseRules(std::vector<IvsAnalyseRule>* pRules)
{
    if (pRules == nullptr)
    {
        return false;
    }
    *pRules = m_pInfo->GetAnalyseRules();
    return true;
}

void CPlayback::IvsDataCallback(const uint8_t* pData, int32_t iType, int32_t iLength, int32_t iValue, int64_t,
                                void* pUser)
{
    if (pData == nullptr)
    {
        return;
    }
    WithLiveObject(pUser,
                   [&](CPlayback& playback)
                   {
                       if (iValue > 0 && iType == ZORVA_IvsDataType::Rules)
                       {
                           playback.HandleIvsAnalyseRule(pData, iLength);
                       }
                       else if (iValue > 0 && iType == ZORVA_IvsDataType::RuleNames)
                       {
                           playback.HandleRuleNumbers(ReadRuleNumbers(pData, iLength));
                       }
                       playback.SetRuleNameConfig(playback.m_pInfo->HasAnalyseRules() ? 0 : 1);
                   });
}

void CPlayback::HandleIvsAnalyseRule(const uint8_t* pData, int32_t iLength)
{
    const uint32_t iNowTick = TickCount();
    {
        const norv::NMutexGuard lock(m_mutexRules);
        if (m_ruleExpiry.CountText(iNowTick))
        {
            m_pInfo->SetAnalyseRules({});
        }
    }

    const auto strText = ViewText(reinterpret_cast<const char*>(pData), static_cast<size_t>(std::max(iLength, 0)));
    if (auto vecRules = ApplyRuleText(strText, m_pInfo->GetAnalyseRules()))
    {
        m_pInfo->SetAnalyseRules(std::move(*vecRules));
        const norv::NMutexGuard lock(m_mutexRules);
        m_ruleExpiry.Renew(iNowTick);
    }
}

void CPlayback::HandleRuleNumbers(const std::vector<uint32_t>& vecNumbers)
{
    std::vector<IvsAnalyseRule> vecRules = m_pInfo->GetAnalyseRules();
    const size_t nNumbered = std::min(vecRules.size(), vecNumbers.size());
    if (nNumbered == 0)
    {
        return;
    }
    for (size_t i = 0; i < nNumbered; ++i)
    {
        vecRules[i].iRuleId = vecNumbers[i];
    }
    m_pInfo->SetAnalyseRules(std::move(vecRules));
    const norv::NMutexGuard lock(m_mutexRules);
    m_ruleExpiry.ResetCount();
}

void CPlayback::SetRuleNameConfig(uint8_t bEnable)
{
    {
        const norv::NMutexGuard lock(m_mutexRules);
        if (!m_bRuleNameReady || bEnable == m_bRuleName)
        {
            return;
        }
        m_bRuleNameReady = false;
    }
    PostToPool(&CPlayback::SetRuleNameConfigMessageLoopCallbackForSDK, bEnable);
}

void CPlayback::SetRuleNameConfigMessageLoopCallbackForSDK(uint8_t bEnable)
{
    HandleSetRuleNameConfig(bEnable);
}

void CPlayback::HandleSetRuleNameConfig(uint8_t bEnable)
{
    if (CallPlatform(ZORVA_SetRuleNameConfig, bEnable) != ZORVA_OK)
    {
        KELVANE_LOG(Error, "iObjectHandle[%d],SetRuleNameConfig faild,bEnable = %d", m_iObjectHandle, bEnable);
    }
    // Also after a failure, or every further frame would repeat the call.
    const norv::NMutexGuard lock(m_mutexRules);
    m_bRuleNameReady = true;
    m_bRuleName = bEnable;
}

} // namespace Kelvane
