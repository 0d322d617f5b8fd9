#pragma once

#include "Frame/Log.h"

#include <Dorvik/DeviceInfo.h>

#include <cstdint>

namespace Kelvane
{

/// Some devices are slow to deliver their own records. For those this lengthens the stream timeout of a start record
/// and logs it for the caller; otherwise the field keeps its value.
void ApplyStreamTimeout(const LogSite& struCaller, int32_t iRecordSource, const Dorvik::Device_Info& struDevice,
                        int32_t& iStreamTimeout);

} // namespace Kelvane
