#pragma once

/// Lets the compiler check a printf format against its values. The arguments count from 1, `this` included.
#if defined(__MINGW32__) && !defined(__clang__)
#define NORV_PRINTF_FORMAT(iFormat, iFirstValue) __attribute__((format(gnu_printf, iFormat, iFirstValue)))
#elif defined(__GNUC__)
#define NORV_PRINTF_FORMAT(iFormat, iFirstValue) __attribute__((format(printf, iFormat, iFirstValue)))
#else
#define NORV_PRINTF_FORMAT(iFormat, iFirstValue)
#endif
