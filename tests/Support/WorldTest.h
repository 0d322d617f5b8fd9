#pragma once

#include <StandIn/World.h>
#include <norv/NPrintLog.h>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Kelvane::Testing
{

using StandIn::SdkHandle;
using testing::ElementsAre;
using testing::IsEmpty;
namespace LogLevel = norv::LogLevel;

// Every test has this device with this channel. Its zone is not UTC, so that a missed conversion shows.
constexpr char DeviceId[] = "dev1";
constexpr char ChannelId[] = "dev1$1$0$3";
constexpr int32_t ChannelNumber = 3;
constexpr int64_t ZoneSeconds = 8 * 3600;

/// A time on that device's timeline as the platform sees it.
constexpr int64_t Utc(int64_t tTimeline)
{
    return tTimeline - ZoneSeconds;
}

/// A test inside the stand-ins, stepped by hand unless it says otherwise.
class WorldTest : public testing::Test, protected StandIn::World
{
protected:
    explicit WorldTest(StandIn::Mode enumMode = StandIn::Mode::Stepped,
                       StandIn::KeyOrder enumPoolOrder = StandIn::KeyOrder::OneAtATime);

    /// Runs all that is due: pool, loop, message queues and platform callbacks.
    void RunAll() { runtime.RunUntilIdle(); }

    /// Whether a line with exactly this level and text was logged, under this label if one is given.
    testing::AssertionResult Logged(int32_t iLevel, const std::string& strText, const std::string& strLabel = {}) const;
    /// Whether the text stands anywhere in the log.
    bool LogContains(const std::string& strText) const;

    /// The record of the device that every test has. Change it, then hand it to `host.SetDevice`.
    Dorvik::Device_Info struDevice = StandIn::MakeDevice(DeviceId, StandIn::MakeTimeZone(ZoneSeconds / 60));
};

} // namespace Kelvane::Testing
