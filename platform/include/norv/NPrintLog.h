#pragma once

#include <norv/Format.h>

#include <cstdint>

namespace norv
{

namespace LogLevel
{
constexpr int32_t Detail = 2;
constexpr int32_t Info = 4;
constexpr int32_t Error = 6;
} // namespace LogLevel

/// The logger of the process. Any thread may use it.
class NPrintLog
{
public:
    static NPrintLog* instance();

    void Log(const char* szFile, int32_t iLine, const char* szFunction, const char* szModule, int32_t iLevel,
             const char* szFormat, ...) NORV_PRINTF_FORMAT(7, 8);
};

} // namespace norv
