#include "Support/WorldTest.h"

#include "Frame/Bounds.h"
#include "Frame/FileRequest.h"
#include "Frame/HostManagers.h"
#include "Frame/StreamTimeout.h"
#include "Frame/Text.h"

namespace Kelvane::Testing
{
namespace
{

using BorderTest = WorldTest;
constexpr int64_t Max = std::numeric_limits<int64_t>::max();
constexpr int64_t Min = std::numeric_limits<int64_t>::min();

TEST_F(BorderTest, TextsStayInsideTheirField)
{
    struct
    {
        char szField[4];
        char cNext;
    } struRecord = {{'a', 'b', 'c', 'd'}, 'e'};
    EXPECT_EQ(ReadText(struRecord.szField), "abcd");
    CopyText(struRecord.szField, std::string("123456"));
    EXPECT_EQ(ReadText(struRecord.szField), "123");
    EXPECT_EQ(struRecord.cNext, 'e');
    CopyText(struRecord.szField, nullptr);
    EXPECT_EQ(ReadText(struRecord.szField), "");
}

TEST_F(BorderTest, TextsAreCutAfterTheirLastWholeCharacter)
{
    // Texts for a field with room for 3 bytes, and what it holds.
    const std::pair<const char*, const char*> cases[] = {
        {"ab\xC3\xA9", "ab"},
        {"a\xC3\xA9", "a\xC3\xA9"},
        {"a\xE9\x97\xA8", "a"},
        {"\xE9\x97\xA8x", "\xE9\x97\xA8"},
        {"\xF0\x9F\x8E\xA5", ""},
        // Bytes that are not UTF-8 are kept as they are.
        {"ab\xC3x", "ab\xC3"},
        {"ab\xE9\x97", "ab\xE9"},
        {"ab\xA9\xA9", "ab\xA9"},
        {"ab\xED\xA0\x80", "ab\xED"},
        {"\xA9\xA9\xA9\xA9", "\xA9\xA9\xA9"},
    };
    for (const auto& [szText, szKept] : cases)
    {
        struct
        {
            char szField[4];
            char cNext;
        } struRecord = {{}, 'e'};
        CopyText(struRecord.szField, szText);
        EXPECT_EQ(ReadText(struRecord.szField), szKept) << szText;
        EXPECT_EQ(struRecord.cNext, 'e');
    }
}

TEST_F(BorderTest, CountsAreHeldToTheirArray)
{
    const int32_t items[] = {1, 2, 3};
    EXPECT_EQ(FirstItems(items, 2).size(), 2U);
    EXPECT_EQ(FirstItems(items, 4).size(), 3U);
    EXPECT_EQ(FirstItems(items, -1).size(), 0U);
    EXPECT_EQ(CBoundedArray<int32_t>(nullptr, 5).size(), 0U);
}

TEST_F(BorderTest, ArithmeticStopsAtTheEndsOfTheRange)
{
    const std::pair<int64_t, int64_t> cases[] = {
        {SaturatingAdd(5, -7), -2},          {SaturatingAdd(Max, 1), Max},       {SaturatingAdd(-1, Min), Min},
        {SaturatingSubtract(5, 7), -2},      {SaturatingSubtract(0, Min), Max},  {SaturatingSubtract(-1, Min), Max},
        {SaturatingSubtract(Min, 1), Min},   {SaturatingScale(-3, 1000), -3000}, {SaturatingScale(Max / 2, 3), Max},
        {SaturatingScale(Min / 2, 3), Min},  {TruncateToInt32(-2.9), -2},        {TruncateToInt32(1e30), INT32_MAX},
        {TruncateToInt32(-1e30), INT32_MIN}, {TruncateToInt32(std::nan("")), 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
    }
}

TEST_F(BorderTest, DevicePartEndsAtTheFirstDollar)
{
    EXPECT_EQ(DevicePartOf("abc$1$0"), "abc");
    EXPECT_EQ(DevicePartOf("abc"), "abc");
    EXPECT_EQ(DevicePartOf("$1"), "");
}

TEST_F(BorderTest, InvalidUtf8LosesOnlyItsOwnBytes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a\xE9/b", "a/b"},   {"x\xE9\x97.jpg", "x.jpg"},
        {"\xFF\xFEx", "x"},   {"\xC0\xAF", ""},
        {"\xED\xA0\x80", ""}, {"T\xC3\xBCr \xF0\x9F\x8E\xA5", "T\xC3\xBCr \xF0\x9F\x8E\xA5"},
        {"\xF0\x9F\x8E", ""}, {"", ""},
    };
    for (const auto& [szText, szValid] : cases)
    {
        EXPECT_EQ(ValidUtf8(szText), szValid) << szText;
    }
}

TEST_F(BorderTest, CloudOffsetsCountFromTheStartOfTheFile)
{
    PlaybackFileParam struFile;
    struFile.tBeginTime = 1000;
    struFile.tEndTime = 1600;
    const auto text = [&] { return RangeText(CloudOffsetsOf(struFile).tBegin, CloudOffsetsOf(struFile).tEnd); };
    EXPECT_EQ(text(), "0-600");
    struFile.tPlayTime = 1030;
    EXPECT_EQ(text(), "30-600");
}

TEST_F(BorderTest, OnlyDeviceRecordsOfSlowDevicesGetTheLongTimeout)
{
    const std::tuple<int32_t, int32_t, int32_t> cases[] = {{2, 2, 20}, {2, 99, 20}, {2, 0, 10}, {3, 99, 10}};
    for (const auto& [iSource, iAccessType, iExpected] : cases)
    {
        struDevice.iDevAccessType = iAccessType;
        int32_t iTimeout = 10;
        ApplyStreamTimeout(KELVANE_HERE_AS("Caller"), iSource, struDevice, iTimeout);
        EXPECT_EQ(iTimeout, iExpected) << iSource << " " << iAccessType;
    }
    EXPECT_TRUE(Logged(LogLevel::Info, "set rtsp timeout 20s", "Caller"));
    EXPECT_EQ(runtime.Log().size(), 2U);
}

TEST_F(BorderTest, AutomaticSourceFollowsTheSettingsAndElseIsCentralStorage)
{
    EXPECT_EQ(ResolveRecordSource(1, host.LocalConfig()), 3);
    Talmer::VideoConfigInfo struConfig;
    struConfig.iSearchOrder = 1;
    host.SetVideoConfig(struConfig);
    EXPECT_EQ(ResolveRecordSource(1, host.LocalConfig()), 2);
    EXPECT_EQ(ResolveRecordSource(3, host.LocalConfig()), 3);
    EXPECT_EQ(ResolveRecordSource(1, nullptr), 3);
    host.Withhold(StandIn::Lack::Settings);
    EXPECT_EQ(ResolveRecordSource(1, host.LocalConfig()), 3);
}

TEST_F(BorderTest, ClearedSetKeepsOnlyItsQueryValue)
{
    RecordFileSet struSet{2, 10, 20, 3, 77, 1, {{}, {}}, 1, 1, 1, 5};
    struSet.Clear();
    EXPECT_THAT(struSet, testing::FieldsAre(0, 0, 0, 1, 77, 0, IsEmpty(), 0, -1, 0, -1));
}

struct Speaker
{
    static const std::pair<int32_t, std::function<void(int32_t)>>* Speak(int32_t iResult)
    {
        [] { KELVANE_LOG(Detail, "from a lambda"); }();
        EXPECT_EQ(KELVANE_LOG_FAILURE(iResult, "failed with %d"), iResult);
        return nullptr;
    }
};

TEST_F(BorderTest, LogLinesCarryFileLineAndQualifiedName)
{
    Speaker::Speak(0);
    Speaker::Speak(5);
    EXPECT_TRUE(Logged(2, "from a lambda", "Kelvane::Testing::Speaker::Speak"));
    EXPECT_TRUE(Logged(6, "failed with 5", "Kelvane::Testing::Speaker::Speak"));
    ASSERT_EQ(runtime.Log().size(), 3U);
    EXPECT_THAT(runtime.Log()[2].strFile, testing::EndsWith("BorderTest.cpp"));
    EXPECT_EQ(runtime.Log()[2].iLine, runtime.Log()[1].iLine + 1);
}

TEST_F(BorderTest, LabelIsTheQualifiedNameWhateverTheCompilerCallsTheFunction)
{
    const std::pair<const char*, const char*> cases[] = {
        // GCC and Clang
        {"int Kelvane::CPlayback::StartPlayback()", "Kelvane::CPlayback::StartPlayback"},
        {"static void Kelvane::CPlayback::MediaEvent(int32_t, int32_t, int32_t, void*)",
         "Kelvane::CPlayback::MediaEvent"},
        {"std::optional<Kelvane::PlaybackStartPlaybackByTimeReq> Kelvane::CPlayback::MoveOn(Kelvane::RunId)",
         "Kelvane::CPlayback::MoveOn"},
        {"Kelvane::CPlayback::StartPlaybackByLocalFileMessageLoopCallbackForSDK(Kelvane::RunId)::<lambda()>",
         "Kelvane::CPlayback::StartPlaybackByLocalFileMessageLoopCallbackForSDK"},
        {"auto Kelvane::CPlayback::Seek(const Kelvane::PlaybackSeekParam &)::(anonymous class)::operator()() const",
         "Kelvane::CPlayback::Seek"},
        {"auto Kelvane::CPlayback::Seek(Kelvane::RunId)::(lambda at src/PlaybackTransport.cpp:10:5)::operator()() "
         "const",
         "Kelvane::CPlayback::Seek"},
        {"void {anonymous}::DealChannelFunctionsCallBack(int32_t, const void*, int64_t, void*)",
         "DealChannelFunctionsCallBack"},
        {"void Kelvane::(anonymous namespace)::Append(const Kelvane::ChannelFunctionList &, std::vector<int> &)",
         "Kelvane::Append"},
        {"void Kelvane::CPostingObject<Kelvane::CPlayback, Kelvane::IPlaybackObserver>::Post(T) [T = int]",
         "Kelvane::CPostingObject::Post"},
        {"Kelvane::CPicture::~CPicture()", "Kelvane::CPicture::~CPicture"},
        // MSVC
        {"Kelvane::CPlayback::StartPlayback", "Kelvane::CPlayback::StartPlayback"},
        {"Kelvane::CPlayback::StartPlaybackByLocalFileMessageLoopCallbackForSDK::<lambda_1>::operator ()",
         "Kelvane::CPlayback::StartPlaybackByLocalFileMessageLoopCallbackForSDK"},
        {"Kelvane::CPlayback::Seek::<lambda_2>::operator ()::<lambda_1>::operator ()", "Kelvane::CPlayback::Seek"},
        {"Kelvane::CPlayback::Seek::<lambda_0f3a2b1c9d8e7f60a5b4c3d2e1f0a9b8>::operator ()",
         "Kelvane::CPlayback::Seek"},
        {"Kelvane::`anonymous-namespace'::DealChannelFunctionsCallBack", "Kelvane::DealChannelFunctionsCallBack"},
        {"`anonymous-namespace'::Append::<lambda_1>::operator ()", "Append"},
        {"Kelvane::CPostingObject<class Kelvane::CPlayback,class Kelvane::IPlaybackObserver>::Post",
         "Kelvane::CPostingObject::Post"},
        {"Kelvane::CPicture::~CPicture", "Kelvane::CPicture::~CPicture"},
        // Our own
        {"createTruncatedPath", "createTruncatedPath"},
    };
    for (const auto& [szFunction, szLabel] : cases)
    {
        EXPECT_EQ((LogSite{"", 0, szFunction}.Label()), szLabel) << szFunction;
    }
}

} // namespace
} // namespace Kelvane::Testing
