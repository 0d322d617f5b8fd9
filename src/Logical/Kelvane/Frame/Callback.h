#pragma once

#include "Frame/Log.h"

#include <exception>

namespace Kelvane
{

/// Runs the body of a function that C code calls, so that no exception travels into that code.
template <class TBody>
void GuardCallback(TBody&& body) noexcept
{
    try
    {
        body();
    }
    catch (const std::exception& error)
    {
        KELVANE_LOG(Error, "exception in a platform callback: %s", error.what());
    }
    catch (...)
    {
        KELVANE_LOG(Error, "unknown exception in a platform callback");
    }
}

/// The body of a collector whose data is a `TData` and whose user pointer a `TTarget`: runs `body(data, target)`
/// unless either is null.
template <class TData, class TTarget, class TBody>
void GuardCollector(const void* pData, void* pUser, TBody&& body) noexcept
{
    if (pData != nullptr && pUser != nullptr)
    {
        GuardCallback([&] { body(*static_cast<const TData*>(pData), *static_cast<TTarget*>(pUser)); });
    }
}

} // namespace Kelvane
