#pragma once

// The bodies of the many platform functions that only take or give a setting.

#include "Shared.h"

#include <StandIn/SessionSettings.h>

namespace StandIn
{

inline CSessionSettings& Settings()
{
    return CPlatform::Current().Service<CSessionSettings>();
}

/// Serves a call by storing one of the session's settings.
template <class TValue, class... TArgs>
int32_t ServeStore(const char* szName, TValue SessionSettings::*pSetting, const TValue& value, int32_t iSdkHandle,
                   int32_t iMediaSessionId, TArgs... args)
{
    const auto store = [&]
    {
        Settings().With(iMediaSessionId, [&](SessionSettings& struSettings) { struSettings.*pSetting = value; });
        return ZORVA_OK;
    };
    return CPlatform::Serve(szName, store, iSdkHandle, iMediaSessionId, args...);
}

/// Writes each value to its place, unless one of the places is null.
template <class... TValues>
int32_t Give(const std::tuple<TValues...>& values, TValues*... pPlaces)
{
    if ((... || !pPlaces))
    {
        return PlatformError::BadArgument;
    }
    std::tie(*pPlaces...) = values;
    return ZORVA_OK;
}

/// Serves a call by giving one of the session's settings.
template <class TValue, class TPlace>
int32_t ServeRead(const char* szName, TValue SessionSettings::*pSetting, int32_t iSdkHandle, int32_t iMediaSessionId,
                  TPlace* pPlace)
{
    const auto read = [&] { return Give(std::tuple<TPlace>(Settings().Get(iMediaSessionId).*pSetting), pPlace); };
    return CPlatform::Serve(szName, read, iSdkHandle, iMediaSessionId, pPlace);
}

} // namespace StandIn
