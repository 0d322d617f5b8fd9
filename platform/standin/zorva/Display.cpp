#include "Files.h"
#include "Settings.h"

#include <ZORVA/Display.h>
#include <norv/NStr.h>

using namespace StandIn;

namespace
{

constexpr int32_t ProviderType = 1;
constexpr char RemoteFileRange[] = "0-3600";

} // namespace

int32_t ZORVA_SetRotateAngle(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iAngle)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, iAngle);
}

int32_t ZORVA_SetStereoViewMode(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iMode)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, iMode);
}

int32_t ZORVA_SetViewProportion(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iWidth, uint32_t iHeight)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, iWidth, iHeight);
}

int32_t ZORVA_SetColor(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iValue1, uint32_t iValue2, int32_t iValue3,
                       uint32_t iValue4)
{
    return ServeStore(__func__, &SessionSettings::colour, {iValue1, iValue2, iValue3, iValue4}, iSdkHandle,
                      iMediaSessionId, iValue1, iValue2, iValue3, iValue4);
}

int32_t ZORVA_GetColor(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t* pValue1, uint32_t* pValue2,
                       int32_t* pValue3, uint32_t* pValue4)
{
    return CPlatform::Serve(
        __func__, [&] { return Give(Settings().Get(iMediaSessionId).colour, pValue1, pValue2, pValue3, pValue4); },
        iSdkHandle, iMediaSessionId, pValue1, pValue2, pValue3, pValue4);
}

int32_t ZORVA_SetPrivacyRecover(int32_t iSdkHandle, int32_t iMediaSessionId, uint8_t bRecover)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, bRecover);
}

int32_t ZORVA_SetVideoCallBackEnable(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t iKind, uint8_t bEnable)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, iKind, bEnable);
}

int32_t ZORVA_SetRenderOSDInfoEx(int32_t iSdkHandle, int32_t iMediaSessionId, const RenderOSDRecord* pRecord)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, pRecord);
}

int32_t ZORVA_SetDisplayRegion(int32_t iSdkHandle, int32_t iMediaSessionId, const DisplayRegionRecord* pRegion,
                               void* pWindow, uint8_t bEnable, int32_t iReserved)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, pRegion, pWindow, bEnable, iReserved);
}

int32_t ZORVA_SetWindowSize(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iWidth, uint32_t iHeight,
                            int64_t nValue)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, iWidth, iHeight, nValue);
}

int32_t ZORVA_SetWindowMouseEvent(int32_t iSdkHandle, int32_t iMediaSessionId, const MouseEventRecord* pEvent)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, pEvent);
}

int32_t ZORVA_DrawFrame(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iValue1, uint32_t iValue2,
                        int32_t iValue3, uint32_t iValue4, int32_t iReserved)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, iValue1, iValue2, iValue3, iValue4, iReserved);
}

int32_t ZORVA_StartPushMediaStream(int32_t iSdkHandle, int32_t iMediaSessionId, const PushMediaRecord* pRecord,
                                   uint32_t iValue)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId, pRecord, iValue);
}

int32_t ZORVA_StopPushMediaStream(int32_t iSdkHandle, int32_t iMediaSessionId)
{
    return Accept(__func__, iSdkHandle, iMediaSessionId);
}

int32_t ZORVA_GetPictureSize(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t* pWidth, int32_t* pHeight)
{
    return CPlatform::Serve(
        __func__, [&] { return Give(std::tuple(PictureWidth, PictureHeight), pWidth, pHeight); }, iSdkHandle,
        iMediaSessionId, pWidth, pHeight);
}

int32_t ZORVA_GetProviderType(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t* pType)
{
    return CPlatform::Serve(
        __func__, [&] { return Give(std::tuple(ProviderType), pType); }, iSdkHandle, iMediaSessionId, pType);
}

int32_t ZORVA_GetRemoteFilePlaybackTimeRange(int32_t iSdkHandle, int32_t iMediaSessionId, char* szRange)
{
    const auto proceed = [&]
    {
        norv::NStr::strcpy_x(szRange, ZORVA_TIME_RANGE_SIZE, RemoteFileRange);
        return ZORVA_OK;
    };
    return CPlatform::Serve(__func__, proceed, iSdkHandle, iMediaSessionId, szRange);
}

int32_t ZORVA_DeviceTiming(int32_t iSdkHandle, const char* szDeviceId, int64_t nValue1, int64_t nValue2)
{
    return Accept(__func__, iSdkHandle, szDeviceId, nValue1, nValue2);
}
