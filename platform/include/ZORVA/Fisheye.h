#pragma once

// Dewarping and steering a fisheye picture. The untyped records are a matter between the host and the library.

#include <ZORVA/Base.h>

#include <cstddef>
#include <cstdint>

/// The collector's type for an `EptzListRecord`.
constexpr int32_t ZORVA_EPTZ_LIST = 111;

struct FisheyeParamsRecord
{
    uint32_t iValues[9];
    uint32_t iExtraValues[4];
};
static_assert(sizeof(FisheyeParamsRecord) == 52);
static_assert(offsetof(FisheyeParamsRecord, iExtraValues) == 36);

struct FisheyeOptRecord
{
    uint32_t iValues[5];
};
static_assert(sizeof(FisheyeOptRecord) == 20);

struct EptzRecord
{
    int32_t iValues[8];
};
static_assert(sizeof(EptzRecord) == 32);

struct EptzListRecord
{
    int32_t iCount;
    uint8_t byReserved[4];
    const EptzRecord* pItems;
};
static_assert(sizeof(EptzListRecord) == 16);
static_assert(offsetof(EptzListRecord, pItems) == 8);

extern "C"
{
int32_t ZORVA_StartFisheye(int32_t iSdkHandle, int32_t iMediaSessionId, int64_t nValue1, uint32_t iValue2,
                           int32_t iValue3, int64_t nValue4);
int32_t ZORVA_StartFisheyeEx(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iValue1, int64_t nValue2);
int32_t ZORVA_CloseFisheye(int32_t iSdkHandle, int32_t iMediaSessionId);
int32_t ZORVA_GetFisheyeState(int32_t iSdkHandle, int32_t iMediaSessionId, uint8_t* pState);

int32_t ZORVA_SetFisheyeMode(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iValue1, uint32_t iValue2,
                             int32_t iReserved1, int32_t iReserved2, int32_t iReserved3);
int32_t ZORVA_ControlFishEye(int32_t iSdkHandle, int32_t iMediaSessionId, void* pControl);
int32_t ZORVA_GetFishEyePtzInfo(int32_t iSdkHandle, int32_t iMediaSessionId, void* pInfo, uint8_t bFlag);
int32_t ZORVA_SetFisheyeParams(int32_t iSdkHandle, int32_t iMediaSessionId, const FisheyeParamsRecord* pRecord);
int32_t ZORVA_GetFisheyeParams(int32_t iSdkHandle, int32_t iMediaSessionId, void* pParams);
int32_t ZORVA_UpdateFisheyeOptParam(int32_t iSdkHandle, int32_t iMediaSessionId, const FisheyeOptRecord* pRecord);
int32_t ZORVA_SetFisheyeInfo(int32_t iSdkHandle, int32_t iMediaSessionId, void* pInfo);
int32_t ZORVA_GetFisheyeInfo(int32_t iSdkHandle, int32_t iMediaSessionId, void* pInfo);
int32_t ZORVA_ShowFisheyeSecondRegion(int32_t iSdkHandle, int32_t iMediaSessionId, uint64_t nValue1, uint64_t nValue2,
                                      int8_t bShow);

int32_t ZORVA_GetFisheyeEptzUpdateParam(int32_t iSdkHandle, int32_t iMediaSessionId, void* pParam, uint8_t bFlag);
int32_t ZORVA_GetFisheyeEptzUpdateParams(int32_t iSdkHandle, int32_t iMediaSessionId, ZORVA_Collector pfnCollect,
                                         void* pUser);
int32_t ZORVA_SetFisheyeEptzUpdateParams(int32_t iSdkHandle, int32_t iMediaSessionId, const EptzListRecord* pList);
}
