#include "Settings.h"

#include <ZORVA/IntelligentVideo.h>

using namespace StandIn;

int32_t ZORVA_SetIvsShowFlag(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iKind, uint8_t bShow)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, iKind, bShow);
}

int32_t ZORVA_SetRuleNameConfig(int32_t iSdkHandle, int32_t iMediaSessionId, uint8_t bEnable)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, bEnable);
}

int32_t ZORVA_CrowdDensityEnable(int32_t iSdkHandle, int32_t iMediaSessionId, uint8_t bEnable)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, bEnable);
}

int32_t ZORVA_SetCrowDensityFullWindow(int32_t iSdkHandle, int32_t iMediaSessionId, uint8_t bFullWindow)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, bFullWindow);
}

int32_t ZORVA_CarCrowdEnable(int32_t iSdkHandle, int32_t iMediaSessionId, uint8_t bEnable)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, bEnable);
}

int32_t ZORVA_StartIVSE(int32_t iSdkHandle, int32_t iMediaSessionId)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId);
}

int32_t ZORVA_StopIVSE(int32_t iSdkHandle, int32_t iMediaSessionId)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId);
}

int32_t ZORVA_SetIVSE(int32_t iSdkHandle, int32_t iMediaSessionId, const IvseRecord* pRecord, uint8_t bEnable)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, pRecord, bEnable);
}
