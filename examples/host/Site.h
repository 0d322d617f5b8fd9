#pragma once

// The world of the demo: a day of three cameras. Only Site.cpp and Main.cpp know that it is a stand-in.

#include <cstdint>
#include <string>

namespace StandIn
{
struct World;
}

struct Camera
{
    const char* szName;
    const char* szChannelId;
};

constexpr Camera Gate{"Gate", "recorder$1"};
constexpr Camera Yard{"Yard", "recorder$2"};
constexpr Camera Dock{"Dock", "recorder$3"};
constexpr Camera Cameras[] = {Gate, Yard, Dock};

/// A file of the gate in cloud storage.
constexpr char CloudFileName[] = "gate-cloud";

/// A time of 5 March 2024, on the recorder's timeline.
constexpr int64_t At(int64_t nHour, int64_t nMinute = 0, int64_t nSecond = 0)
{
    return 1'709'596'800 + nHour * 3600 + nMinute * 60 + nSecond;
}

constexpr int64_t DayBegin = At(0);
constexpr int64_t DayEnd = At(23, 59, 59);

/// "14:07:09".
std::string ClockText(int64_t tTime);

void BuildSite(StandIn::World& world);

/// The group in which the platform has a playback; 0 for none.
int64_t PlatformGroupOf(int32_t iObjectId);
