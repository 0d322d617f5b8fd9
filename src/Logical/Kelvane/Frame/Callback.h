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

} // namespace Kelvane
