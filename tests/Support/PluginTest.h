#pragma once

#include "Support/Recorder.h"
#include "Support/WorldTest.h"

#include <Kelvane/Plugin.h>
#include <StandIn/PluginLibrary.h>

#include <atomic>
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

    /// Has the observer destroy the object on its first notification while the call that led to it is still going:
    /// the call's next post to the pool waits there until the destroy is done and all that was queued has run.
    template <class TInterface, class TObserver>
    void DestroyOnTheFirstAnswerDuringTheCall(Feature<TInterface>& pObject, CRecorder<TObserver>& recorder)
    {
        const auto pDestroyed = std::make_shared<std::atomic<bool>>(false);
        recorder.onNotify = [&pObject, pDestroyed](const typename TObserver::Param&)
        {
            if (!pDestroyed->exchange(true))
            {
                pObject.reset();
            }
        };
        host.AfterNextPoolPost(
            [this, pDestroyed]
            {
                EXPECT_TRUE(runtime.RunUntil([&] { return pDestroyed->load(); }));
                RunAll();
            });
    }

    std::unique_ptr<VeskPluginAPI::IClientLogicalPluginAPI> pPlugin;
    IPlaybackManagerEx* pManager;
};

} // namespace Kelvane::Testing
