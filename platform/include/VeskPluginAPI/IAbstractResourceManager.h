#pragma once

#include <string>

namespace VeskPluginAPI
{

/// What one module of the client offers the others. Managers are found by name.
class IAbstractResourceManager
{
public:
    virtual std::string GetName() = 0;
    virtual std::string GetPluginName() = 0;
    virtual ~IAbstractResourceManager() = default;
};

} // namespace VeskPluginAPI
