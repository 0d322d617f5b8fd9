#pragma once

#include "Support/WorldTest.h"

#include <Kelvane/Plugin.h>
#include <StandIn/PluginLibrary.h>

#include <functional>
#include <memory>

namespace Kelvane::Testing
{

/// The built library, which lies beside the test program.
std::string LibraryPath();

/// A feature object that goes back to the manager when it is reset or leaves its scope.
template <class TInterface>
using Feature = std::unique_ptr<TInterface, std::function<void(TInterface*)>>;

/// A base of its own, so that the library is unloaded only after the world's queues are gone.
struct LoadedLibrary
{
    StandIn::CPluginLibrary library{LibraryPath()};
};

/// A world in which the library is loaded and has been lent the host's three managers.
class PluginTest : protected LoadedLibrary, public WorldTest
{
protected:
    explicit PluginTest(StandIn::Mode enumMode = StandIn::Mode::Stepped,
                        StandIn::KeyOrder enumPoolOrder = StandIn::KeyOrder::OneAtATime);
    ~PluginTest() override;

    VeskPluginAPI::IClientLogicalPluginAPI* CallEntry() const;

    /// `Create(&IPlaybackManagerEx::CreateRecordTag, &IPlaybackManagerEx::DestroyRecordTag, SdkHandle)`.
    template <class TInterface, class TManager, class... TParameters, class... TArgs>
    Feature<TInterface> Create(TInterface* (TManager::*pCreate)(TParameters...),
                               void (TManager::*pDestroy)(TInterface*), TArgs... args)
    {
        return {(pManager->*pCreate)(static_cast<TParameters>(args)...),
                [this, pDestroy](TInterface* pObject) { (pManager->*pDestroy)(pObject); }};
    }

    std::unique_ptr<VeskPluginAPI::IClientLogicalPluginAPI> pPlugin;
    IPlaybackManagerEx* pManager;
};

} // namespace Kelvane::Testing
