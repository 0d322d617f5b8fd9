#pragma once

#include <Talmer/ConfigInfo.h>
#include <VeskPluginAPI/IAbstractResourceManager.h>
#include <VeskPluginAPI/IObserver.h>

#include <cstdint>

// Observers are called on a host thread. Once RemoveObserver has returned, that observer is no longer being called.
namespace Talmer
{

class IVideoConfigObserver : public VeskPluginAPI::IObserver
{
public:
    virtual void UpdateVideoConfig(const int32_t* pChangedItem) = 0;

protected:
    ~IVideoConfigObserver() = default;
};

class IFileStorageConfigObserver : public VeskPluginAPI::IObserver
{
public:
    virtual void UpdateLocalStorageConfig(const int32_t* pChangedItem) = 0;

protected:
    ~IFileStorageConfigObserver() = default;
};

class IBasicConfig
{
public:
    virtual ~IBasicConfig() = default;
};

class IVideoConfig : public IBasicConfig
{
public:
    virtual void GetVideoConfig(VideoConfigInfo& struConfig) = 0;
    virtual bool AddObserver(IVideoConfigObserver* pObserver) = 0;
    virtual bool RemoveObserver(IVideoConfigObserver* pObserver) = 0;
};

class IFileStorageConfig : public IBasicConfig
{
public:
    virtual void GetFileStorageConfig(FileStorageConfigInfo& struConfig) = 0;
    virtual bool AddObserver(IFileStorageConfigObserver* pObserver) = 0;
    virtual bool RemoveObserver(IFileStorageConfigObserver* pObserver) = 0;
};

namespace ConfigKind
{
constexpr int32_t Video = 2;
constexpr int32_t FileStorage = 3;
} // namespace ConfigKind

/// The local configuration module's manager, named "Talmer".
class ILocalConfig : public VeskPluginAPI::IAbstractResourceManager
{
public:
    /// The settings of a `ConfigKind`, owned by the module. May be null.
    virtual IBasicConfig* GetConfig(int32_t iKind) = 0;
};

} // namespace Talmer
