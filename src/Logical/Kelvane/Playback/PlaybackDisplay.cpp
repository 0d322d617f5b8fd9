// How a playback looks, and the small settings and queries that go with that.

#include "Playback/Playback.h"

#include "Frame/Text.h"

#include <ZORVA/Display.h>
#include <ZORVA/Playback.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

namespace Kelvane
{
namespace
{

std::unique_ptr<RenderOSDRecord> MakeOSDRecord(const RenderOSDInfo& struInfo)
{
    auto pRecord = std::make_unique<RenderOSDRecord>();
    CopyText(pRecord->szTitle, struInfo.strTitle);
    pRecord->iItemCount = static_cast<uint32_t>(std::min(struInfo.vecItems.size(), std::size(pRecord->struItems)));
    pRecord->iValue1 = struInfo.iValue1;
    pRecord->iValue2 = struInfo.iValue2;
    pRecord->iValue3 = struInfo.iValue3;
    CopyText(pRecord->szShortText, struInfo.strShortText);

    for (uint32_t i = 0; i < pRecord->iItemCount; ++i)
    {
        const RenderOSDItem& struItem = struInfo.vecItems[i];
        RenderOSDItemRecord& struSlot = pRecord->struItems[i];
        std::copy(struItem.iValues.begin(), struItem.iValues.end(), struSlot.iValues);
        CopyText(struSlot.szText, struItem.strText);
        CopyText(struSlot.szText2, struItem.strText2);
    }
    return pRecord;
}

} // namespace

int32_t CPlayback::SetRotateAngle(uint32_t iAngle)
{
    return CallPlatform(ZORVA_SetRotateAngle, iAngle);
}

int32_t CPlayback::SetStereoViewMode(uint32_t iMode)
{
    return CallPlatform(ZORVA_SetStereoViewMode, iMode);
}

bool CPlayback::SetViewProportion(uint32_t iWidth, uint32_t iHeight)
{
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_SetViewProportion, iWidth, iHeight),
                               "ZORVA_SetViewProportion failed! Error Code:%d") == ZORVA_OK;
}

int32_t CPlayback::SetColor(uint32_t iValue1, uint32_t iValue2, int32_t iValue3, uint32_t iValue4)
{
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_SetColor, iValue1, iValue2, iValue3, iValue4),
                               "ZORVA_SetColor failed! Error Code:%d");
}

int32_t CPlayback::GetColor(uint32_t* pValue1, uint32_t* pValue2, int32_t* pValue3, uint32_t* pValue4)
{
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_GetColor, pValue1, pValue2, pValue3, pValue4),
                               "ZORVA_GetColor failed! Error Code:%d");
}

int32_t CPlayback::SetPrivacyRecover(uint8_t bRecover)
{
    {
        const norv::NMutexGuard lock(m_mutexOptions);
        m_struOptions.bPrivacyRecover = bRecover;
    }
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_SetPrivacyRecover, bRecover),
                               "ZORVA_SetPrivacyRecover failed! Error Code:%d");
}

int32_t CPlayback::SetLargePicAdjustment(uint32_t iValue)
{
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_EnableLargePicAdjustment, static_cast<int32_t>(iValue)),
                               "ZORVA_EnableLargePicAdjustment failed! Error Code:%d");
}

int32_t CPlayback::SetVideoCallBackEnable(int32_t iKind, uint8_t bEnable)
{
    return CallPlatform(ZORVA_SetVideoCallBackEnable, iKind, bEnable);
}

int32_t CPlayback::SetRenderOSDInfoEx(const RenderOSDInfo& struInfo)
{
    const auto pRecord = MakeOSDRecord(struInfo);
    const int32_t iResult = KELVANE_LOG_FAILURE(CallPlatform(ZORVA_SetRenderOSDInfoEx, pRecord.get()),
                                                "ZORVA_SetRenderOSDInfoEx failed! Error Code:%d");
    return iResult == ZORVA_OK ? 1 : 0;
}

bool CPlayback::SetDisplayRegion(const uint32_t* pRect, void* pWindow, uint8_t bEnable)
{
    if (pRect == nullptr)
    {
        return false;
    }
    DisplayRegionRecord struRegion{};
    std::copy_n(pRect, std::size(struRegion.iValues), struRegion.iValues);
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_SetDisplayRegion, &struRegion, pWindow, bEnable, 0),
                               "ZORVA_SetDisplayRegion failed! Error Code:%d") == ZORVA_OK;
}

int32_t CPlayback::SetWindowSize(uint32_t iWidth, uint32_t iHeight, int64_t nValue)
{
    return CallPlatform(ZORVA_SetWindowSize, iWidth, iHeight, nValue);
}

int32_t CPlayback::SetWindowMouseEvent(uint32_t iValue1, uint32_t iValue2, uint32_t iValue3, uint32_t iValue4,
                                       uint32_t iValue5)
{
    const MouseEventRecord struEvent{{iValue1, iValue2, iValue3, iValue4, iValue5}};
    return CallPlatform(ZORVA_SetWindowMouseEvent, &struEvent);
}

int32_t CPlayback::DrawFrame(uint32_t iValue1, uint32_t iValue2, int32_t iValue3, uint32_t iValue4)
{
    return CallPlatform(ZORVA_DrawFrame, iValue1, iValue2, iValue3, iValue4, 0);
}

int32_t CPlayback::StartPushMediaStream(const std::string& strId, uint32_t iValue)
{
    PushMediaRecord struRecord{};
    CopyText(struRecord.szId, strId);
    return CallPlatform(ZORVA_StartPushMediaStream, &struRecord, iValue);
}

int32_t CPlayback::StopPushMediaStream()
{
    return CallPlatform(ZORVA_StopPushMediaStream);
}

bool CPlayback::GetPictureSize(int32_t* pWidth, int32_t* pHeight)
{
    return KELVANE_LOG_FAILURE(CallPlatform(ZORVA_GetPictureSize, pWidth, pHeight),
                               "ZORVA_GetPictureSize failed! Error Code:%d") == ZORVA_OK;
}

int32_t CPlayback::GetProviderType()
{
    int32_t iType = 0;
    const int32_t iResult =
        KELVANE_LOG_FAILURE(CallPlatform(ZORVA_GetProviderType, &iType), "ZORVA_GetProviderType failed! Error Code:%d");
    return iResult == ZORVA_OK ? iType : 0;
}

int32_t CPlayback::GetRemoteFilePlaybackTimeRange(std::string* pRange)
{
    if (pRange == nullptr)
    {
        return ResultCode::Refused;
    }
    char szRange[ZORVA_TIME_RANGE_SIZE] = {};
    const int32_t iResult = KELVANE_LOG_FAILURE(CallPlatform(ZORVA_GetRemoteFilePlaybackTimeRange, szRange),
                                                "GetRtspPlaybackTimeRange failed! Error Code:%d");
    if (iResult == ZORVA_OK)
    {
        *pRange = ReadText(szRange);
    }
    return iResult;
}

int32_t CPlayback::DeviceTiming(const std::string& strDeviceId, int64_t nValue1, int64_t nValue2)
{
    const int32_t iResult = ZORVA_DeviceTiming(m_iSdkHandle, strDeviceId.c_str(), nValue1, nValue2);
    if (iResult != ZORVA_OK)
    {
        KELVANE_LOG(Error, "Device[%s] ZORVA_SetDeviceTime failed. error code = %d", strDeviceId.c_str(), iResult);
    }
    return iResult;
}

int32_t CPlayback::GetStreamMode()
{
    return m_pInfo->GetSettings().iStreamMode;
}

void CPlayback::SetRemark(std::string strRemark)
{
    m_pInfo->SetRemark(std::move(strRemark));
}

bool CPlayback::SetNotifyExtraInfo(uint8_t bHasExtraInfo, std::string strExtraInfo)
{
    const norv::NMutexGuard lock(m_mutexOptions);
    m_struOptions.bHasExtraInfo = bHasExtraInfo;
    m_struOptions.strExtraInfo = std::move(strExtraInfo);
    return true;
}

} // namespace Kelvane
