#pragma once

// What the settings and a device's record decide about a start.

#include "Playback/PlaybackInfo.h"

#include <Dorvik/DeviceInfo.h>

#include <cstdint>

namespace Kelvane
{

/// A `ZORVA_DecodeMode`. Asks the host for the processor use when the policy depends on it.
int32_t ChooseDecodeMode(const PlaybackSettings& struSettings);

/// Whether a start by time tries the device itself before the platform.
bool IsDirectStartAllowed(int32_t iStreamMode, int32_t iRecordSource, const Dorvik::Device_Info& struDevice);
bool IsBehindP2PMapping(const Dorvik::Device_Info& struDevice);
/// Whether the device is started and continued with the calls that have a second answer.
bool NeedsExtendedStart(const Dorvik::Device_Info& struDevice);
bool TakesUtcTimes(const Dorvik::Device_Info& struDevice);

/// The daylight-saving flag of a start. It is clear only for a time that is known to be standard time.
bool StartsInDst(const Dorvik::Device_Info& struDevice, int64_t tStartTime, int64_t tEndTime);

} // namespace Kelvane
