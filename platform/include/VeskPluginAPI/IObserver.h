#pragma once

namespace VeskPluginAPI
{

/// Base of every observer interface of the host. It adds no virtual operation.
class IObserver
{
protected:
    ~IObserver() = default;
};

} // namespace VeskPluginAPI
