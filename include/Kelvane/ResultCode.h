#pragma once

#include <cstdint>

/// The plugin's own results. Any other result that is not 0 is an error code of the platform.
namespace Kelvane::ResultCode
{

constexpr int32_t Ok = 0;
constexpr int32_t Refused = -1; ///< Also a missing argument or host manager.
constexpr int32_t OutOfMemory = -2;

constexpr int32_t NotQueried = -107302;
constexpr int32_t NoRecord = -107303;
constexpr int32_t TagQueryFailed = -107309;
constexpr int32_t NoTag = -107310;
constexpr int32_t LockQueryFailed = -107312;
constexpr int32_t NoLock = -107313;
constexpr int32_t TimeSecQueryFailed = -107316;
constexpr int32_t NoTimeSec = -107317;
constexpr int32_t SummaryQueryFailed = -107318;
constexpr int32_t NoSummary = -107319;
constexpr int32_t NoSecurityKey = -107320;

} // namespace Kelvane::ResultCode
