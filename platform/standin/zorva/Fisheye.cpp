#include "Settings.h"

#include <ZORVA/Fisheye.h>

using namespace StandIn;

int32_t ZORVA_StartFisheye(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nValue1, uint32_t iValue2,
                           int32_t iValue3, int64_t nValue4)
{
    return ServeStore(__func__, &SessionSettings::bFisheye, true, iSdkHandle, iMediaSessionId, nValue1, iValue2,
                      iValue3, nValue4);
}

int32_t ZORVA_StartFisheyeEx(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iValue1, int64_t nValue2)
{
    return ServeStore(__func__, &SessionSettings::bFisheye, true, iSdkHandle, iMediaSessionId, iValue1, nValue2);
}

int32_t ZORVA_CloseFisheye(int32_t iSdkHandle, int32_t iMediaSessionId)
{
    return ServeStore(__func__, &SessionSettings::bFisheye, false, iSdkHandle, iMediaSessionId);
}

int32_t ZORVA_GetFisheyeState(int32_t iSdkHandle, int32_t iMediaSessionId, uint8_t* pState)
{
    return ServeRead(__func__, &SessionSettings::bFisheye, iSdkHandle, iMediaSessionId, pState);
}

int32_t ZORVA_SetFisheyeMode(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iValue1, uint32_t iValue2,
                             int32_t iReserved1, int32_t iReserved2, int32_t iReserved3)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, iValue1, iValue2, iReserved1, iReserved2, iReserved3);
}

int32_t ZORVA_ControlFishEye(int32_t iSdkHandle, int32_t iMediaSessionId, void* pControl)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, pControl);
}

int32_t ZORVA_GetFishEyePtzInfo(int32_t iSdkHandle, int32_t iMediaSessionId, void* pInfo, uint8_t bFlag)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, pInfo, bFlag);
}

int32_t ZORVA_SetFisheyeParams(int32_t iSdkHandle, int32_t iMediaSessionId, const FisheyeParamsRecord* pRecord)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, pRecord);
}

int32_t ZORVA_GetFisheyeParams(int32_t iSdkHandle, int32_t iMediaSessionId, void* pParams)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, pParams);
}

int32_t ZORVA_UpdateFisheyeOptParam(int32_t iSdkHandle, int32_t iMediaSessionId, const FisheyeOptRecord* pRecord)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, pRecord);
}

int32_t ZORVA_SetFisheyeInfo(int32_t iSdkHandle, int32_t iMediaSessionId, void* pInfo)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, pInfo);
}

int32_t ZORVA_GetFisheyeInfo(int32_t iSdkHandle, int32_t iMediaSessionId, void* pInfo)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, pInfo);
}

int32_t ZORVA_ShowFisheyeSecondRegion(int32_t iSdkHandle, int32_t iMediaSessionId, uint64_t nValue1, uint64_t nValue2,
                                      int8_t bShow)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, nValue1, nValue2, bShow);
}

int32_t ZORVA_GetFisheyeEptzUpdateParam(int32_t iSdkHandle, int32_t iMediaSessionId, void* pParam, uint8_t bFlag)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, pParam, bFlag);
}

int32_t ZORVA_GetFisheyeEptzUpdateParams(int32_t iSdkHandle, int32_t iMediaSessionId, ZORVA_Collector pfnCollect,
                                         void* pUser)
{
    const auto proceed = [&]
    {
        const std::vector<EptzRecord> vecEptz = Settings().Get(iMediaSessionId).vecEptz;
        const EptzListRecord struList{static_cast<int32_t>(vecEptz.size()), {}, vecEptz.data()};
        pfnCollect(ZORVA_EPTZ_LIST, &struList, 0, pUser);
        return ZORVA_OK;
    };
    return CPlatform::Serve(__func__, proceed, iSdkHandle, iMediaSessionId, pfnCollect, pUser);
}

int32_t ZORVA_SetFisheyeEptzUpdateParams(int32_t iSdkHandle, int32_t iMediaSessionId, const EptzListRecord* pList)
{
    return ServeStore(__func__, &SessionSettings::vecEptz,
                      std::vector<EptzRecord>(pList->pItems, pList->pItems + pList->iCount), iSdkHandle,
                      iMediaSessionId, pList);
}
