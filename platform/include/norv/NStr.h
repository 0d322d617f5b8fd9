#pragma once

#include <norv/Format.h>

#include <cstddef>
#include <cstdint>

namespace norv
{

/// C texts. What is written is cut to fit its buffer and always ends with a NUL.
class NStr
{
public:
    static void strcpy_x(char* szTarget, size_t nSize, const char* szSource);
    static void sprintf_x(char* szTarget, size_t nSize, const char* szFormat, ...) NORV_PRINTF_FORMAT(3, 4);
    static void itoa(char* szTarget, size_t nSize, int32_t iValue);
    /// The leading decimal number, held to the range of the result; 0 when there is none.
    static int32_t atoi(const char* szText);
};

} // namespace norv
