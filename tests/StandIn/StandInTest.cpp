// What the other tests rely on in the stand-ins.

#include "Support/WorldTest.h"

#include <Common/DeviceData.h>
#include <Common/Utility.h>
#include <StandIn/Streams.h>
#include <norv/Json.h>
#include <norv/NCharsetConv.h>
#include <norv/NMessageQueue.h>
#include <norv/NTime.h>
#include <norv/NTimer.h>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <future>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace Kelvane::Testing
{
namespace
{

using StandInTest = WorldTest;

// The offset of -300 minutes takes away 18000 seconds, and daylight saving gives back 3600: 99999
// becomes 81999, but 100000 becomes 85600. When it ends at 200000 the timeline repeats an hour,
// whose values fit two moments. The last case is therefore 203600, the first moment that converts
// both ways again.
TEST_F(StandInTest, TimelineFollowsZoneAndDaylightSaving)
{
    const auto struSummer = StandIn::MakeDevice("d", StandIn::MakeTimeZone(-300, 100'000, 200'000));
    EXPECT_EQ(struSummer.struTimeZone.strZoneOffset, "-05:00");
    const std::tuple<int64_t, int64_t, bool> cases[] = {
        {99'999, 81'999, false}, {100'000, 85'600, true}, {199'999, 185'599, true}, {203'600, 185'600, false}};
    for (const auto& [tUtc, tTimeline, bDst] : cases)
    {
        EXPECT_EQ(Common::UtcTimeToTimeline(tUtc, struSummer), tTimeline);
        EXPECT_EQ(Common::TimelineToUtcTime(tTimeline, struSummer), tUtc);
        EXPECT_EQ(Common::TimePeriodContains(struSummer.struTimeZone, tTimeline), bDst);
    }
}

TEST_F(StandInTest, CalendarRunsBothWays)
{
    const std::pair<int64_t, const char*> cases[] = {{-1, "1969-12-31 23:59:59"},
                                                     {951'782'400, "2000-02-29 00:00:00"},
                                                     {norv::NTime::Now() / 1000, "2024-03-05 14:07:09"},
                                                     {4'107'542'400, "2100-03-01 00:00:00"}};
    for (const auto& [tTime, szText] : cases)
    {
        EXPECT_EQ(Common::TimeToISOString(tTime, "%Y-%m-%d %H:%M:%S"), szText);
        // The 7 milliseconds must survive. For -1 the value is -993, where rounding toward zero
        // would land in the wrong second.
        EXPECT_EQ(norv::NTime(tTime * 1000 + 7).MakeTime(), tTime * 1000 + 7);
    }
}

TEST_F(StandInTest, CodePageConversionRefusesWhatIsInvalidOrDoesNotFit)
{
    const norv::NCharsetConv conv(norv::CodePage::Utf8, norv::CodePage::Utf16);
    char16_t szWide[3] = {};
    char* pTarget = reinterpret_cast<char*>(szWide);
    // Lengths and results count bytes: "aé" takes 3 in UTF-8 and 4 in UTF-16, and the array's
    // third element stays zero to end the string. "abc" would need 6 bytes where 4 are allowed,
    // and 0xFF never occurs in valid UTF-8.
    EXPECT_EQ(conv.Conv("aé", 3, pTarget, 4), 4);
    EXPECT_EQ(std::u16string(szWide), u"aé");
    EXPECT_EQ(conv.Conv("abc", 3, pTarget, 4), -1);
    EXPECT_EQ(conv.Conv("\xFF", 1, pTarget, 4), -1);
}

TEST_F(StandInTest, JsonNumbersAreIntegersWithinTheirRange)
{
    // The text, whether it is a whole 32-bit number, and what it is as one with its fraction dropped.
    const std::tuple<const char*, bool, std::optional<int32_t>> cases[] = {
        {"10", true, 10},
        {"10.0", true, 10},
        {"-0.0", true, 0},
        {"10.7", false, 10},
        {"-10.7", false, -10},
        {"2147483647.9", false, 2147483647},
        {"-2147483648.9", false, -2147483648},
        {"-2147483648", true, -2147483648},
        {"2147483648", false, std::nullopt},
        {"-2147483649", false, std::nullopt},
        {"2147483648.0", false, std::nullopt},
        {"1e9", true, 1000000000},
        {"3e9", false, std::nullopt},
        {"18446744073709551615", false, std::nullopt},
        {R"("1")", false, std::nullopt},
        {"[1]", false, std::nullopt},
        {"{}", false, std::nullopt},
        {"true", false, std::nullopt},
        {"null", false, std::nullopt},
    };
    // isInt() wants a whole number in range, while isConvertibleToInt() wants one that fits once
    // its fraction is dropped: 10.7 fails the first and still gives 10. Strings, booleans and null
    // are not converted, so asInt() throws for them.
    for (const auto& [szText, bInt, iNumber] : cases)
    {
        norv::Json::Value value;
        ASSERT_TRUE(norv::Json::Reader().parse(szText, value)) << szText;
        EXPECT_EQ(value.isInt(), bInt) << szText;
        EXPECT_EQ(value.isConvertibleToInt(), iNumber.has_value()) << szText;
        if (iNumber)
        {
            EXPECT_EQ(value.asInt(), *iNumber) << szText;
        }
        else
        {
            EXPECT_THROW(value.asInt(), std::domain_error) << szText;
        }
    }
}

struct Ticker final : norv::NTimerHandler
{
    void OnTimer(uint32_t) override { vecTimes.push_back(StandIn::CRuntime::Current().Elapsed()); }
    std::vector<int64_t> vecTimes;
};

// Ticks fall at 100 and 200, and the pause at 250 holds until 450. Starting again waits a full
// interval, so the next tick is at 550 and not at 500, as it would be if the 50 ms already passed
// had counted. After DestroyTimer() no tick follows.
TEST_F(StandInTest, TimerTicksWithTheSteppedClockUnlessPaused)
{
    norv::NTimerMgr timers;
    const boost::intrusive_ptr<Ticker> pTicker = new Ticker();
    const uint32_t iTimerId = timers.CreateTimer(pTicker.get());
    timers.StartTimer(iTimerId, 100);
    runtime.AdvanceClock(250);
    timers.PauseTimer(iTimerId);
    runtime.AdvanceClock(200);
    timers.StartTimer(iTimerId, 100);
    runtime.AdvanceClock(100);
    timers.DestroyTimer(iTimerId);
    runtime.AdvanceClock(500);
    EXPECT_THAT(pTicker->vecTimes, ElementsAre(100, 200, 550));
}

struct Mailbox final : norv::NMessageQueue
{
    Mailbox() : NMessageQueue(1, 2) {}
    void handleMsg(norv::NMessage* pMessage) override { vecTypes.push_back(pMessage->GetType()); }
    // The temporary pointer drops its reference when the statement ends, so a message that the
    // queue refuses is freed there.
    int32_t Push(int32_t iType) { return PushMsg(boost::intrusive_ptr(new norv::NMessage(iType)).get()); }
    std::vector<int32_t> vecTypes;
};

// A push is refused before Start() and again when two messages are waiting. Stop() still handles
// the waiting ones, in order, before it returns, so vecTypes can be read right after it.
TEST_F(StandInTest, MessageQueueIsBoundedAndEmptiesOnStop)
{
    Mailbox mailbox;
    EXPECT_NE(mailbox.Push(0), 0);
    mailbox.Start();
    EXPECT_EQ(mailbox.Push(1), 0);
    EXPECT_EQ(mailbox.Push(2), 0);
    EXPECT_NE(mailbox.Push(3), 0);
    mailbox.Stop();
    EXPECT_THAT(mailbox.vecTypes, ElementsAre(1, 2));
}

TEST_F(StandInTest, PlatformLogsCallsAndFollowsScripts)
{
    struct Record
    {
        int32_t iValue;
    } struRecord{5};
    const auto call = [&]
    {
        return StandIn::CPlatform::Serve(
            "F", [] { return 0; }, 7, &std::as_const(struRecord), "text");
    };
    // A lasting failure gives way to scripts for single calls, which are used up in the order they
    // were set. The first call thus returns 1, the second runs its action and then the real
    // function for 0, and the third falls back to 3.
    platform.Fail("F", 3);
    platform.FailNext("F", 1);
    platform.DuringNext("F", [&] { struRecord.iValue = 6; });
    EXPECT_THAT((std::vector{call(), call(), call()}), ElementsAre(1, 0, 3));

    const std::vector<StandIn::CCall> vecCalls = platform.Calls("F");
    ASSERT_EQ(vecCalls.size(), 3U);
    EXPECT_EQ(vecCalls[0].Int(0), 7);
    EXPECT_EQ(vecCalls[0].Text(2), "text");
    // The log copies a record as the call comes in, so the 6 written during the second call first
    // shows in the third.
    EXPECT_EQ(vecCalls[1].Record<Record>(1).iValue, 5);
    EXPECT_EQ(vecCalls[2].Record<Record>(1).iValue, 6);
}

TEST_F(StandInTest, StreamThatGoesOfflineSaysSoOnceAndPlaysNoFurther)
{
    using Heard = std::vector<std::tuple<int32_t, int32_t, int32_t>>;
    Heard vecHeard;
    StandIn::Stream struStream;
    struStream.dLength = 10;
    struStream.struCallbacks.pfnMediaEvent = [](int32_t iEvent, int32_t iParam, int32_t iSession, void* pUser)
    { static_cast<Heard*>(pUser)->emplace_back(iEvent, iParam, iSession); };
    struStream.struCallbacks.pMediaEventUser = &vecHeard;
    auto& streams = platform.Service<StandIn::CStreams>();
    streams.Play(7, struStream);
    streams.Play(8, struStream);
    runtime.AdvanceClock(StandIn::CStreams::TickMs);

    // Playing has already told 99 for both streams. Going offline adds nothing at once, and stream
    // 8 is released before its 100 is due, so only stream 7 tells it. Its position stays at 0.25,
    // where one tick had taken it, through ten more ticks.
    EXPECT_FALSE(streams.GoOffline(9));
    EXPECT_TRUE(streams.GoOffline(7));
    EXPECT_TRUE(streams.GoOffline(8));
    streams.Release(8, false);
    EXPECT_EQ(vecHeard.size(), 2U) << "told on the platform's threads, not at once";
    runtime.AdvanceClock(10 * StandIn::CStreams::TickMs);
    EXPECT_THAT(vecHeard, ElementsAre(std::tuple(99, 0, 7), std::tuple(99, 0, 8), std::tuple(100, 0, 7)));
    EXPECT_EQ(streams.Find(7).value().dPosition, 0.25);
}

TEST(ThreadedStandInTest, PoolKeepsOneKeysTasksInOrder)
{
    StandIn::World world(StandIn::Mode::Threaded);
    std::vector<int32_t> vecOrder;
    // Numbers are added only by tasks of the loop, so they show the order in which the pool's
    // tasks posted them. The count is checked too, because a list with lost tasks could still be
    // sorted.
    for (int32_t i = 0; i < 1000; ++i)
    {
        world.host.Pool().Post([&, i] { world.host.Loop().Post([&, i] { vecOrder.push_back(i); }); }, "key");
    }
    world.runtime.RunUntilIdle();
    EXPECT_EQ(vecOrder.size(), 1000U);
    EXPECT_TRUE(std::is_sorted(vecOrder.begin(), vecOrder.end()));
}

TEST(ThreadedStandInTest, ConcurrentPoolRunsOneKeysTasksAtOnce)
{
    StandIn::World world(StandIn::Mode::Threaded, StandIn::KeyOrder::Concurrent);
    std::promise<void> second;
    const std::future<void> secondHasRun = second.get_future();
    // Starts as timeout, so the test also fails if the first task never runs. That task waits for
    // the second one: a pool that kept the key's order would hold the second back, and the wait
    // would end after a minute without success.
    std::future_status enumStatus = std::future_status::timeout;
    world.host.Pool().Post([&] { enumStatus = secondHasRun.wait_for(std::chrono::minutes(1)); }, "key");
    world.host.Pool().Post([&] { second.set_value(); }, "key");
    world.runtime.RunUntilIdle();
    EXPECT_EQ(enumStatus, std::future_status::ready);
}

} // namespace
} // namespace Kelvane::Testing
