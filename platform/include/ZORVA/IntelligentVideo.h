#pragma once

// Analysis overlays and picture enhancement (IVSE) of a playback.

#include <ZORVA/Base.h>

#include <cstddef>
#include <cstdint>

/// The types of data that a `ZORVA_IvsDataCallback` receives.
namespace ZORVA_IvsDataType
{
constexpr int32_t Rules = 5;      ///< JSON text.
constexpr int32_t RuleNames = 16; ///< Rows of 16 bytes: a head, then one for each rule.
} // namespace ZORVA_IvsDataType

/// The first value is the kind of enhancement.
struct IvseRecord
{
    uint32_t iValues[8];
    uint8_t byReserved[4];
};
static_assert(sizeof(IvseRecord) == 36);
static_assert(offsetof(IvseRecord, byReserved) == 32);

extern "C"
{
int32_t ZORVA_SetIvsShowFlag(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iKind, uint8_t bShow);
int32_t ZORVA_SetRuleNameConfig(int32_t iSdkHandle, int32_t iMediaSessionId, uint8_t bEnable);
int32_t ZORVA_CrowdDensityEnable(int32_t iSdkHandle, int32_t iMediaSessionId, uint8_t bEnable);
int32_t ZORVA_SetCrowDensityFullWindow(int32_t iSdkHandle, int32_t iMediaSessionId, uint8_t bFullWindow);
int32_t ZORVA_CarCrowdEnable(int32_t iSdkHandle, int32_t iMediaSessionId, uint8_t bEnable);

int32_t ZORVA_StartIVSE(int32_t iSdkHandle, int32_t iMediaSessionId);
int32_t ZORVA_StopIVSE(int32_t iSdkHandle, int32_t iMediaSessionId);
int32_t ZORVA_SetIVSE(int32_t iSdkHandle, int32_t iMediaSessionId, const IvseRecord* pRecord, uint8_t bEnable);
}
