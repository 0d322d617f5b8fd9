#pragma once

#include <string>

namespace StandIn
{

/// A plugin's library, loaded by path for the life of this object.
class CPluginLibrary
{
public:
    /// The path is UTF-8. Throws `std::runtime_error` with the reason when the library cannot be loaded.
    explicit CPluginLibrary(const std::string& strPath);
    ~CPluginLibrary();
    CPluginLibrary(const CPluginLibrary&) = delete;
    CPluginLibrary& operator=(const CPluginLibrary&) = delete;

    /// An exported function, or null.
    template <class TFunction>
    TFunction Find(const char* szName) const
    {
        return reinterpret_cast<TFunction>(FindFunction(szName));
    }

private:
    using AnyFunction = void (*)();
    AnyFunction FindFunction(const char* szName) const;

    void* m_pHandle;
};

} // namespace StandIn
