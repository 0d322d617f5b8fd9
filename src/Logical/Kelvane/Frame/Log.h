#pragma once

#include <norv/NPrintLog.h>

#include <cstdint>
#include <string>

namespace Kelvane
{

/// Where a log line comes from. Shared code takes one from its caller, so that the line bears the caller's label.
struct LogSite
{
    const char* szFile;
    int32_t iLine;
    const char* szFunction; ///< The compiler's name of the function, or a plain label.

    /// The qualified name alone: "Kelvane::CPlayback::StartPlayback". A lambda has that of the function around it.
    std::string Label() const;
};

} // namespace Kelvane

#if defined(__GNUC__) || defined(__clang__)
#define KELVANE_HERE (::Kelvane::LogSite{__FILE__, __LINE__, __PRETTY_FUNCTION__})
#else
#define KELVANE_HERE (::Kelvane::LogSite{__FILE__, __LINE__, __FUNCTION__})
#endif

/// This place, under a label other than its function's name.
#define KELVANE_HERE_AS(szLabel) (::Kelvane::LogSite{__FILE__, __LINE__, szLabel})

/// Logs for a `LogSite`. The level is `Detail`, `Info` or `Error`; a printf format and its values follow.
#define KELVANE_LOG_AT(struSite, level, ...)                                                                           \
    ::norv::NPrintLog::instance()->Log((struSite).szFile, (struSite).iLine, (struSite).Label().c_str(), "",            \
                                       ::norv::LogLevel::level, __VA_ARGS__)

#define KELVANE_LOG(level, ...) KELVANE_LOG_AT(KELVANE_HERE, level, __VA_ARGS__)

/// Gives the result of a platform call, after logging it as an error unless it is 0. The format takes that one value.
#define KELVANE_LOG_FAILURE(call, szFormat)                                                                            \
    [](int32_t iCallResult, const ::Kelvane::LogSite& struCallSite)                                                    \
    {                                                                                                                  \
        if (iCallResult != 0)                                                                                          \
        {                                                                                                              \
            KELVANE_LOG_AT(struCallSite, Error, szFormat, iCallResult);                                                \
        }                                                                                                              \
        return iCallResult;                                                                                            \
    }((call), KELVANE_HERE)
