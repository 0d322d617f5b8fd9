#pragma once

#include <cstdint>
#include <string>

namespace Common
{

/// A number that no other call in this process gives.
int32_t GetUniqueNum();

/// A fresh identifier text.
std::string GetUUID();

/// Seconds as a calendar text. The format knows %Y, %m, %d, %H, %M and %S.
std::string TimeToISOString(int64_t tTime, const std::string& strFormat);

} // namespace Common
