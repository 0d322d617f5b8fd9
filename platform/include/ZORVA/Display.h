/*
 * Declares the calls that control how a playback is drawn, feed its overlay and window events,
 * push its stream and read back what the library knows of it. Nearly all of them address the
 * playback by platform handle and media-session id; the clock call names a device instead. Simple
 * settings travel as plain arguments, larger ones as fixed C records whose sizes and offsets are
 * checked at compile time, and queries write through the caller's pointers.
 */
#pragma once

// How a playback is shown, and what the library knows of its stream.

#include <ZORVA/Base.h>

#include <cstddef>
#include <cstdint>

// The time-range query is given no buffer length, so its caller must provide this much room
// itself. That leaves 255 bytes for text and one for the closing NUL.
constexpr size_t ZORVA_TIME_RANGE_SIZE = 256;

struct DisplayRegionRecord
{
    uint32_t iValues[4];
};
static_assert(sizeof(DisplayRegionRecord) == 16);

struct MouseEventRecord
{
    uint32_t iValues[5];
};
static_assert(sizeof(MouseEventRecord) == 20);

// The id has to fit in 63 bytes, because the NUL takes the last of the 64.
struct PushMediaRecord
{
    uint8_t byReserved[4];
    char szId[64];
};
static_assert(sizeof(PushMediaRecord) == 68);
static_assert(offsetof(PushMediaRecord, szId) == 4);

struct RenderOSDItemRecord
{
    int32_t iValues[12];
    char szText[512];
    char szText2[20];
};
static_assert(sizeof(RenderOSDItemRecord) == 580);
static_assert(offsetof(RenderOSDItemRecord, szText) == 48);
static_assert(offsetof(RenderOSDItemRecord, szText2) == 560);

// The items are stored inside the record and their full room is always there: 32 times 580 bytes
// is 18560, where szTitle starts. A count above 32 would therefore reach past the items into the
// title.
struct RenderOSDRecord
{
    RenderOSDItemRecord struItems[32];
    char szTitle[256];
    uint32_t iItemCount;
    uint16_t iValue1;
    uint16_t iValue2;
    uint8_t iValue3;
    // Fills the odd remainder after the one-byte iValue3, from 18825 to the end at 18840, so it
    // holds 14 bytes of text and a NUL.
    char szShortText[15];
};
static_assert(sizeof(RenderOSDRecord) == 18840);
static_assert(offsetof(RenderOSDRecord, szTitle) == 18560);
static_assert(offsetof(RenderOSDRecord, iItemCount) == 18816);
static_assert(offsetof(RenderOSDRecord, iValue1) == 18820);
static_assert(offsetof(RenderOSDRecord, iValue2) == 18822);
static_assert(offsetof(RenderOSDRecord, iValue3) == 18824);
static_assert(offsetof(RenderOSDRecord, szShortText) == 18825);

extern "C"
{
int32_t ZORVA_SetRotateAngle(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iAngle);
int32_t ZORVA_SetStereoViewMode(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iMode);
int32_t ZORVA_SetViewProportion(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iWidth, uint32_t iHeight);
int32_t ZORVA_SetColor(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iValue1, uint32_t iValue2, int32_t iValue3,
                       uint32_t iValue4);
// Returns the values in the order in which ZORVA_SetColor takes them, the third one signed, so
// they can be read, changed and set again.
int32_t ZORVA_GetColor(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t* pValue1, uint32_t* pValue2,
                       int32_t* pValue3, uint32_t* pValue4);
int32_t ZORVA_SetPrivacyRecover(int32_t iSdkHandle, int32_t iMediaSessionId, uint8_t bRecover);
int32_t ZORVA_SetVideoCallBackEnable(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t iKind, uint8_t bEnable);
int32_t ZORVA_SetRenderOSDInfoEx(int32_t iSdkHandle, int32_t iMediaSessionId, const RenderOSDRecord* pRecord);

int32_t ZORVA_SetDisplayRegion(int32_t iSdkHandle, int32_t iMediaSessionId, const DisplayRegionRecord* pRegion,
                               void* pWindow, uint8_t bEnable, int32_t iReserved);
int32_t ZORVA_SetWindowSize(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iWidth, uint32_t iHeight,
                            int64_t nValue);
int32_t ZORVA_SetWindowMouseEvent(int32_t iSdkHandle, int32_t iMediaSessionId, const MouseEventRecord* pEvent);
int32_t ZORVA_DrawFrame(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iValue1, uint32_t iValue2,
                        int32_t iValue3, uint32_t iValue4, int32_t iReserved);

int32_t ZORVA_StartPushMediaStream(int32_t iSdkHandle, int32_t iMediaSessionId, const PushMediaRecord* pRecord,
                                   uint32_t iValue);
// Needs only the handle and the session id; the record given at the start is not asked for again.
int32_t ZORVA_StopPushMediaStream(int32_t iSdkHandle, int32_t iMediaSessionId);

int32_t ZORVA_GetPictureSize(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t* pWidth, int32_t* pHeight);
int32_t ZORVA_GetProviderType(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t* pType);
/// `szRange` has room for `ZORVA_TIME_RANGE_SIZE` characters.
int32_t ZORVA_GetRemoteFilePlaybackTimeRange(int32_t iSdkHandle, int32_t iMediaSessionId, char* szRange);

/// Sets a device's clock. A function of the analysis library.
int32_t ZORVA_DeviceTiming(int32_t iSdkHandle, const char* szDeviceId, int64_t nValue1, int64_t nValue2);
}
