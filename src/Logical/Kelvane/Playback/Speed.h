#pragma once

// A playback speed as the platform is sent it. 1 is normal.

#include <ZORVA/Playback.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Kelvane
{

/// Held to what the platform can be sent in 1024ths of the normal speed as an int32, and 0 for what is not a number.
inline double HoldSpeed(float fSpeed)
{
    using Limits = std::numeric_limits<int32_t>;
    constexpr double Scale = ZORVA_NORMAL_SPEED;
    return std::isnan(fSpeed) ? 0 : std::clamp<double>(fSpeed, Limits::min() / Scale, Limits::max() / Scale);
}

/// In 1024ths of the normal speed, truncated toward zero.
inline int32_t ScaleSpeed(float fSpeed)
{
    return static_cast<int32_t>(HoldSpeed(fSpeed) * ZORVA_NORMAL_SPEED);
}

} // namespace Kelvane
