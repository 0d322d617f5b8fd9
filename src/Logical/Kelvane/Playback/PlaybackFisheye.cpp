// Dewarping and steering a fisheye picture. The platform keeps all of its state.

#include "Playback/Playback.h"

#include "Frame/Bounds.h"

#include <ZORVA/Fisheye.h>

#include <algorithm>
#include <iterator>

namespace Kelvane
{
namespace
{

void AppendEptzParams(const EptzListRecord& struList, std::vector<FisheyeEptzParam>& vecParams)
{
    for (const EptzRecord& struItem : CBoundedArray(struList.pItems, struList.iCount))
    {
        std::copy(std::begin(struItem.iValues), std::end(struItem.iValues), vecParams.emplace_back().iValues.begin());
    }
}

} // namespace

int32_t CPlayback::StartFisheye(int64_t nValue1, uint32_t iValue2, int32_t iValue3, int64_t nValue4)
{
    return CallPlatform(ZORVA_StartFisheye, nValue1, iValue2, iValue3, nValue4);
}

int32_t CPlayback::StartFisheyeEx(uint32_t iValue1, int64_t nValue2)
{
    const int32_t iResult = KELVANE_LOG_FAILURE(CallPlatform(ZORVA_StartFisheyeEx, iValue1, nValue2),
                                                "ZORVA_StartFisheyeEx failed! Error Code:%d");
    return iResult == ZORVA_OK ? 1 : 0;
}

int32_t CPlayback::CloseFisheye()
{
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_CloseFisheye), "ZORVA_CloseFisheye failed! Error Code:%d");
}

uint8_t CPlayback::GetFisheyeState()
{
    uint8_t iState = 0;
    const int32_t iResult = KELVANE_LOG_FAILURE(CallPlatform(ZORVA_GetFisheyeState, &iState),
                                                "ZORVA_GetFisheyeState failed! Error Code:%d");
    return iResult == ZORVA_OK ? iState : 0;
}

int32_t CPlayback::SetFisheyeMode(uint32_t iValue1, uint32_t iValue2)
{
    return CallPlatform(ZORVA_SetFisheyeMode, iValue1, iValue2, 0, 0, 0);
}

bool CPlayback::ControlFishEye(void* pControl)
{
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_ControlFishEye, pControl),
                               "ZORVA_ControlFishEye failed! Error Code:%d") == ZORVA_OK;
}

bool CPlayback::GetFishEyePtzInfo(void* pInfo, uint8_t bFlag)
{
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_GetFishEyePtzInfo, pInfo, bFlag),
                               "ZORVA_GetFishEyePtzInfo failed! Error Code:%d") == ZORVA_OK;
}

bool CPlayback::SetFisheyeParams(uint32_t iValue1, uint32_t iValue2, uint32_t iValue3, uint32_t iValue4,
                                 uint32_t iValue5, uint32_t iValue6, uint32_t iValue7, uint32_t iValue8,
                                 uint32_t iValue9, const uint32_t* pExtraValues)
{
    FisheyeParamsRecord struRecord{{iValue1, iValue2, iValue3, iValue4, iValue5, iValue6, iValue7, iValue8, iValue9},
                                   {}};
    if (pExtraValues != nullptr)
    {
        std::copy_n(pExtraValues, std::size(struRecord.iExtraValues), struRecord.iExtraValues);
    }
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_SetFisheyeParams, &struRecord),
                               "ZORVA_SetFisheyeParams failed! Error Code:%d") == ZORVA_OK;
}

bool CPlayback::GetFisheyeParams(void* pParams)
{
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_GetFisheyeParams, pParams),
                               "ZORVA_GetFisheyeParams failed! Error Code:%d") == ZORVA_OK;
}

void CPlayback::UpdateFisheyeOptParam(uint32_t iValue1, uint32_t iValue2, uint32_t iValue3, uint32_t iValue4,
                                      uint32_t iValue5)
{
    const FisheyeOptRecord struRecord{{iValue1, iValue2, iValue3, iValue4, iValue5}};
    KELVANE_LOG_FAILURE(CallPlatform(ZORVA_UpdateFisheyeOptParam, &struRecord),
                        "ZORVA_UpdateFisheyeOptParam failed! Error Code:%d");
}

bool CPlayback::SetFisheyeInfo(void* pInfo)
{
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_SetFisheyeInfo, pInfo),
                               "ZORVA_SetFisheyeInfo failed! Error Code:%d") == ZORVA_OK;
}

bool CPlayback::GetFisheyeInfo(void* pInfo)
{
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_GetFisheyeInfo, pInfo),
                               "ZORVA_GetFisheyeInfo failed! Error Code:%d") == ZORVA_OK;
}

bool CPlayback::ShowFisheyeSecondRegion(uint64_t nValue1, uint64_t nValue2, int8_t bShow)
{
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_ShowFisheyeSecondRegion, nValue1, nValue2, bShow),
                               "ZORVA_ShowFisheyeSecondRegion failed! Error Code:%d") == ZORVA_OK;
}

bool CPlayback::GetFisheyeEptzUpdateParam(uint64_t, void* pParam, uint8_t bFlag)
{
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_GetFisheyeEptzUpdateParam, pParam, bFlag),
                               "ZORVA_GetFisheyeEptzUpdateParam failed! Error Code:%d") == ZORVA_OK;
}

bool CPlayback::GetFisheyeEptzUpdateParams(uint64_t, std::vector<FisheyeEptzParam>* pParams)
{
    if (pParams == nullptr)
    {
        return false;
    }
    if (CallPlatform(ZORVA_GetFisheyeEptzUpdateParams, &ParseEptzUpdateParams, pParams) != ZORVA_OK)
    {
        KELVANE_LOG(Error, "ZORVA_GetFisheyeEptzUpdateParams error");
        return false;
    }
    return true;
}

void CPlayback::ParseEptzUpdateParams(int32_t iType, const void* pData, int64_t, void* pUser)
{
    if (iType == ZORVA_EPTZ_LIST)
    {
        GuardCollector<EptzListRecord, std::vector<FisheyeEptzParam>>(pData, pUser, AppendEptzParams);
    }
}

bool CPlayback::SetFisheyeEptzUpdateParams(uint64_t, const std::vector<FisheyeEptzParam>& vecParams)
{
    std::vector<EptzRecord> vecItems;
    for (const FisheyeEptzParam& struParam : vecParams)
    {
        std::copy(struParam.iValues.begin(), struParam.iValues.end(), vecItems.emplace_back().iValues);
    }
    const EptzListRecord struList{
        static_cast<int32_t>(vecItems.size()), {}, vecItems.empty() ? nullptr : vecItems.data()};
    if (CallPlatform(ZORVA_SetFisheyeEptzUpdateParams, &struList) != ZORVA_OK)
    {
        KELVANE_LOG(Error, "ZORVA_SetFisheyeEptzUpdateParams error");
        return false;
    }
    return true;
}

} // namespace Kelvane
