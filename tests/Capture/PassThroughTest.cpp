// The operations that are one call of the platform.

#include "Support/PlaybackTest.h"

#include <cstring>
#include <optional>

namespace Kelvane::Testing
{
namespace
{

constexpr int32_t Code = 4711;
constexpr int64_t Wide = 0x123456789A;

/// What an operation gives when the platform succeeds, and when it fails with `Code`.
using Results = std::pair<int64_t, int64_t>;
constexpr Results PlatformCode{0, Code};
constexpr Results OneOrZero{1, 0};
constexpr Results Zero{0, 0};

constexpr char Silent[] = "";
constexpr char Usual[] = "the function's name and the code";

/// The bytes of a platform record, put together at literal offsets.
class CBytes
{
public:
    explicit CBytes(size_t nSize) : m_strBytes(nSize, '\0') {}

    template <class TNumber = uint32_t>
    CBytes& At(size_t nOffset, const std::vector<TNumber>& vecNumbers)
    {
        std::memcpy(&m_strBytes[nOffset], vecNumbers.data(), vecNumbers.size() * sizeof(TNumber));
        return *this;
    }

    CBytes& Text(size_t nOffset, const std::string& strText)
    {
        m_strBytes.replace(nOffset, strText.size(), strText);
        return *this;
    }

    const std::string& Get() const { return m_strBytes; }

private:
    std::string m_strBytes;
};

/// What the platform is to receive as one argument. An empty one is a place of the plugin's own.
struct Argument
{
    Argument() = default;
    Argument(int32_t iValue) : nValue(iValue) {}
    Argument(int64_t nWideValue) : nValue(nWideValue) {}
    Argument(void* pValue) : nValue(reinterpret_cast<intptr_t>(pValue)) {}
    Argument(double dFloat) : dValue(dFloat) {}
    Argument(const char* szText) : strBytes(szText) {}
    Argument(const CBytes& bytes) : strBytes(bytes.Get()) {}

    std::optional<int64_t> nValue;
    double dValue = 0;
    std::optional<std::string> strBytes;
};

struct Slot
{
    std::string strCall;
    std::function<int64_t()> call;
    std::string strFunction;
    std::vector<Argument> vecArguments; ///< After the handle and the session id.
    Results results;
    std::string strFailureLine;
};

#define SLOT(call) #call, [&] { return static_cast<int64_t>(pPlayback->call); }

class PassThroughTest : public PlaybackTest
{
protected:
    void Check(const std::vector<Slot>& vecSlots)
    {
        for (const Slot& slot : vecSlots)
        {
            SCOPED_TRACE(slot.strCall);
            const std::string strFunction = "ZORVA_" + slot.strFunction;
            platform.ClearCalls();
            platform.FailNext(strFunction, 0);
            EXPECT_EQ(slot.call(), slot.results.first);
            ASSERT_THAT(platform.CallNames(), ElementsAre(strFunction));
            CheckArguments(platform.Calls().front(), slot.vecArguments);

            const size_t nErrorsBefore = ErrorCount();
            platform.FailNext(strFunction, Code);
            EXPECT_EQ(slot.call(), slot.results.second);
            EXPECT_EQ(ErrorCount() - nErrorsBefore, slot.strFailureLine == Silent ? 0U : 1U);
            if (slot.strFailureLine != Silent)
            {
                const std::string strUsual = strFunction + " failed! Error Code:4711";
                EXPECT_TRUE(Logged(LogLevel::Error, slot.strFailureLine == Usual ? strUsual : slot.strFailureLine,
                                   "Kelvane::CPlayback::" + slot.strCall.substr(0, slot.strCall.find('('))));
            }
        }
    }

    void CheckArguments(const StandIn::CCall& call, std::vector<Argument> vecArguments) const
    {
        vecArguments.insert(vecArguments.begin(), {SdkHandle, iSession});
        ASSERT_EQ(call.ArgumentCount(), vecArguments.size());
        for (size_t i = 0; i < vecArguments.size(); ++i)
        {
            EXPECT_EQ(call.Int(i), vecArguments[i].nValue.value_or(call.Int(i))) << "argument " << i;
            EXPECT_EQ(call.Float(i), vecArguments[i].dValue) << "argument " << i;
            EXPECT_EQ(call.Text(i), vecArguments[i].strBytes.value_or(call.Text(i))) << "argument " << i;
        }
    }

    size_t ErrorCount() const
    {
        const auto vecLines = runtime.Log();
        return static_cast<size_t>(std::count_if(vecLines.begin(), vecLines.end(),
                                                 [](const auto& line) { return line.iLevel == LogLevel::Error; }));
    }
};

TEST_F(PassThroughTest, EachSlotReachesItsFunctionAndTranslatesTheResult)
{
    int32_t i[2] = {};
    uint32_t u[3] = {};
    const uint32_t values[] = {11, 12, 13, 14, 15, 16, 17, 18};
    std::string strRange;
    std::vector<FisheyeEptzParam> vecEptz;
    const Argument own;
    const auto updateFisheyeOpt = [&]
    {
        pPlayback->UpdateFisheyeOptParam(1, 2, 3, 4, 5);
        return 0;
    };

    // clang-format off
    Check({
        {SLOT(OpenPlayGroup()), "OpenSyncPlayback", {own}, Zero, Silent},
        {SLOT(DelFromPlayGroup(Wide)), "DelFromSyncPlayback", {Wide}, OneOrZero, Silent},
        {SLOT(SetPlayGroupDirection(Wide, 1)), "SetSyncPlaybackDirection", {Wide, 1}, OneOrZero, Silent},
        {SLOT(SetPlayGroupSpeed(Wide, 0.25F)), "SetSyncPlaybackSpeed", {Wide, 0.25}, OneOrZero, Silent},
        {SLOT(PausePlayGroup(Wide, 2)), "SyncPlaybackPause", {Wide}, OneOrZero, Silent},
        {SLOT(PausePlayGroup(Wide, 0)), "SyncPlaybackResume", {Wide}, OneOrZero, Silent},
        {SLOT(StepPlayGroup(Wide)), "SyncPlayblackFrameStep", {Wide}, OneOrZero, Silent},
        {SLOT(ClosePlayGroup(Wide)), "CloseSyncPlayback", {Wide}, OneOrZero, Silent},

        {SLOT(GetVolume()), "GetVolume", {own}, Zero, Usual},
        {SLOT(SetVolume(80)), "SetVolume", {80}, OneOrZero, Usual},
        {SLOT(StopSound()), "CloseSound", {}, Zero, Usual},
        {SLOT(IsOpenSound()), "IsOpenSoundState", {own}, Zero, Usual},
        {SLOT(SetAudioChannelState(2, 1)), "SetAudioChannelState", {2, 1}, OneOrZero, Silent},

        {SLOT(SetRotateAngle(90)), "SetRotateAngle", {90}, PlatformCode, Silent},
        {SLOT(SetStereoViewMode(2)), "SetStereoViewMode", {2}, PlatformCode, Silent},
        {SLOT(GetPictureSize(i, i + 1)), "GetPictureSize", {i, i + 1}, OneOrZero, Usual},
        {SLOT(SetViewProportion(16, 9)), "SetViewProportion", {16, 9}, OneOrZero, Usual},
        {SLOT(GetProviderType()), "GetProviderType", {own}, Zero, Usual},
        {SLOT(SetColor(1, 2, -3, 4)), "SetColor", {1, 2, -3, 4}, PlatformCode, Usual},
        {SLOT(GetColor(u, u + 1, i, u + 2)), "GetColor", {u, u + 1, i, u + 2}, PlatformCode, Usual},
        {SLOT(SetPrivacyRecover(1)), "SetPrivacyRecover", {1}, PlatformCode, Usual},
        {SLOT(SetLargePicAdjustment(3)), "EnableLargePicAdjustment", {3}, PlatformCode, Usual},
        {SLOT(SetVideoCallBackEnable(-2, 1)), "SetVideoCallBackEnable", {-2, 1}, PlatformCode, Silent},
        {SLOT(SetDisplayRegion(values, i, 1)), "SetDisplayRegion",
            {CBytes(16).At(0, {11, 12, 13, 14}), i, 1, 0}, OneOrZero, Usual},
        {SLOT(StartPushMediaStream(std::string(70, 'x'), 5)), "StartPushMediaStream",
            {CBytes(68).Text(4, std::string(63, 'x')), 5}, PlatformCode, Silent},
        {SLOT(StopPushMediaStream()), "StopPushMediaStream", {}, PlatformCode, Silent},
        {SLOT(SetWindowSize(1, 2, Wide)), "SetWindowSize", {1, 2, Wide}, PlatformCode, Silent},
        {SLOT(SetWindowMouseEvent(1, 2, 3, 4, 5)), "SetWindowMouseEvent",
            {CBytes(20).At(0, {1, 2, 3, 4, 5})}, PlatformCode, Silent},
        {SLOT(DrawFrame(1, 2, -3, 4)), "DrawFrame", {1, 2, -3, 4, 0}, PlatformCode, Silent},
        {SLOT(SetRenderOSDInfoEx({})), "SetRenderOSDInfoEx", {CBytes(18840)}, OneOrZero, Usual},
        {SLOT(GetRemoteFilePlaybackTimeRange(&strRange)), "GetRemoteFilePlaybackTimeRange",
            {own}, PlatformCode, "GetRtspPlaybackTimeRange failed! Error Code:4711"},

        {SLOT(Get24BitPictureFile("a.jpg", 3)), "Get24BitPictureFile", {3, "a.jpg"}, OneOrZero, Silent},
        {SLOT(ConvertToBmpFile(Wide, 1, 2, 3, 4, "a.bmp")), "ConvertToBmpFile",
            {CBytes(1048).At(0, {0x3456789A, 0x12, 1, 2, 3, 4}).Text(24, "a.bmp")}, OneOrZero, Usual},
        {SLOT(ConvertToJpegFile(Wide, 1, 2, 3, 4, 5, "a.jpg")), "ConvertToJpegFile",
            {CBytes(1052).At(0, {0x3456789A, 0x12, 1, 2, 3, 4, 5}).Text(28, "a.jpg")}, OneOrZero, Usual},

        {SLOT(SetCrowDensityFullWindow(1)), "SetCrowDensityFullWindow", {1}, PlatformCode, Silent},
        {SLOT(SetCrowdDensityEnable(1)), "CrowdDensityEnable", {1}, PlatformCode, Silent},
        {SLOT(SetCarCrowdEnable(1)), "CarCrowdEnable", {1}, PlatformCode, Silent},
        {SLOT(SetIvsShowFlag(4, 1)), "SetIvsShowFlag", {4, 1}, PlatformCode, Usual},
        {SLOT(StartIVSE()), "StartIVSE", {}, OneOrZero, Usual},
        {SLOT(StopIVSE()), "StopIVSE", {}, OneOrZero, Usual},
        {SLOT(SetIVSE(values, 1)), "SetIVSE",
            {CBytes(36).At(0, {11, 12, 13, 14, 15, 16, 17, 18}), 1}, OneOrZero, Usual},

        {SLOT(SetFisheyeMode(1, 2)), "SetFisheyeMode", {1, 2, 0, 0, 0}, PlatformCode, Silent},
        {SLOT(StartFisheyeEx(1, Wide)), "StartFisheyeEx", {1, Wide}, OneOrZero, Usual},
        {SLOT(StartFisheye(Wide, 2, -3, -Wide)), "StartFisheye", {Wide, 2, -3, -Wide}, PlatformCode, Silent},
        {SLOT(CloseFisheye()), "CloseFisheye", {}, PlatformCode, Usual},
        {SLOT(ControlFishEye(i)), "ControlFishEye", {i}, OneOrZero, Usual},
        {SLOT(GetFishEyePtzInfo(i, 1)), "GetFishEyePtzInfo", {i, 1}, OneOrZero, Usual},
        {SLOT(SetFisheyeParams(1, 2, 3, 4, 5, 6, 7, 8, 9, values)), "SetFisheyeParams",
            {CBytes(52).At(0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14})}, OneOrZero, Usual},
        {SLOT(SetFisheyeParams(1, 2, 3, 4, 5, 6, 7, 8, 9, nullptr)), "SetFisheyeParams",
            {CBytes(52).At(0, {1, 2, 3, 4, 5, 6, 7, 8, 9})}, OneOrZero, Usual},
        {SLOT(GetFisheyeParams(i)), "GetFisheyeParams", {i}, OneOrZero, Usual},
        {"UpdateFisheyeOptParam", updateFisheyeOpt, "UpdateFisheyeOptParam",
            {CBytes(20).At(0, {1, 2, 3, 4, 5})}, Zero, Usual},
        {SLOT(GetFisheyeState()), "GetFisheyeState", {own}, Zero, Usual},
        {SLOT(GetFisheyeInfo(i)), "GetFisheyeInfo", {i}, OneOrZero, Usual},
        {SLOT(ShowFisheyeSecondRegion(Wide, 2, -1)), "ShowFisheyeSecondRegion", {Wide, 2, -1}, OneOrZero, Usual},
        {SLOT(SetFisheyeInfo(i)), "SetFisheyeInfo", {i}, OneOrZero, Usual},
        {SLOT(GetFisheyeEptzUpdateParam(9, i, 1)), "GetFisheyeEptzUpdateParam", {i, 1}, OneOrZero, Usual},
        {SLOT(GetFisheyeEptzUpdateParams(9, &vecEptz)), "GetFisheyeEptzUpdateParams",
            {own, &vecEptz}, OneOrZero, "ZORVA_GetFisheyeEptzUpdateParams error"},
        {SLOT(SetFisheyeEptzUpdateParams(9, vecEptz)), "SetFisheyeEptzUpdateParams",
            {CBytes(16)}, OneOrZero, "ZORVA_SetFisheyeEptzUpdateParams error"},
    });
    // clang-format on
}

TEST_F(PassThroughTest, OnScreenDisplayIsCutToItsRecord)
{
    RenderOSDInfo struInfo{{}, std::string(300, 't'), 1, 2, 3, std::string(20, 's')};
    CBytes record(18840);
    record.Text(18560, std::string(255, 't')).At(18816, {32}).At<uint16_t>(18820, {1, 2});
    record.At<uint8_t>(18824, {3}).Text(18825, std::string(14, 's'));
    for (int32_t i = 0; i < 40; ++i)
    {
        struInfo.vecItems.push_back({{i, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, "text", std::string(30, 'b')});
        if (const auto nSlot = static_cast<size_t>(i) * 580; i < 32)
        {
            record.At<int32_t>(nSlot, {i, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
            record.Text(nSlot + 48, "text").Text(nSlot + 560, std::string(19, 'b'));
        }
    }
    Check({{SLOT(SetRenderOSDInfoEx(struInfo)), "SetRenderOSDInfoEx", {record}, OneOrZero, Usual}});
}

TEST_F(PassThroughTest, RecordingCarriesItsFirstItemAndAPrivacyFlagThatThePlatformRefused)
{
    platform.FailNext("ZORVA_SetPrivacyRecover", Code);
    pPlayback->SetPrivacyRecover(9);
    const PlaybackStartRecordReq struReq{"a.rec", 2, 3, 4, {{11, 12, 13, 14, 15, 16, "item"}, {}}, 6, 7};
    CBytes record(1728);
    record.Text(0, "a.rec").At(1152, {2}).At<uint8_t>(1160, {9, 4}).Text(1164, "item");
    record.At(1680, {12, 16, 13, 14, 15, 0, 11}).At<uint16_t>(1708, {6, 7}).At(1720, {3});
    Check({{SLOT(StartRecord(struReq)), "StartRecord", {record}, OneOrZero, Usual}});
}

TEST_F(PassThroughTest, DeviceTimingHasNoSessionId)
{
    platform.FailNext("ZORVA_DeviceTiming", Code);
    EXPECT_EQ(pPlayback->DeviceTiming("dev9", Wide, 2), Code);
    const StandIn::CCall call = platform.Calls("ZORVA_DeviceTiming").at(0);
    EXPECT_EQ(std::tuple(call.Int(0), call.Text(1), call.Int(2), call.Int(3)), std::tuple(SdkHandle, "dev9", Wide, 2));
    EXPECT_TRUE(Logged(LogLevel::Error, "Device[dev9] ZORVA_SetDeviceTime failed. error code = 4711"));
}

TEST_F(PassThroughTest, NullThatThePluginWouldReadIsRefused)
{
    platform.ClearCalls();
    EXPECT_FALSE(pPlayback->SetDisplayRegion(nullptr, nullptr, 1));
    EXPECT_FALSE(pPlayback->SetIVSE(nullptr, 1));
    EXPECT_FALSE(pPlayback->GetAnalyseRules(nullptr));
    EXPECT_FALSE(pPlayback->ConvertToBmpFile(1, 2, 3, 4, 5, nullptr));
    EXPECT_FALSE(pPlayback->ConvertToJpegFile(1, 2, 3, 4, 5, 6, nullptr));
    EXPECT_FALSE(pPlayback->GetFisheyeEptzUpdateParams(0, nullptr));
    EXPECT_EQ(pPlayback->GetRemoteFilePlaybackTimeRange(nullptr), -1);
    EXPECT_THAT(platform.CallNames(), IsEmpty());
}

} // namespace
} // namespace Kelvane::Testing
