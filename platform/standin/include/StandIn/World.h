#pragma once

#include <StandIn/Host.h>
#include <StandIn/Platform.h>
#include <StandIn/Runtime.h>

namespace StandIn
{

/// Everything around the plugin: the three stand-ins, with the platform's pushes wired to the host's login.
/// Delete the plugin object before the world, and unload its library after. The world's end discards what its queues
/// still hold, so after the last destroy call `runtime.RunUntilIdle()`, which leaves none of the plugin's tasks.
struct World
{
    explicit World(Mode enumMode, KeyOrder enumPoolOrder = KeyOrder::OneAtATime)
        : runtime(enumMode), host(enumPoolOrder),
          platform([this](int32_t iType, const void* pPayload) { host.PushLoginState(iType, pPayload); })
    {
    }

    /// The host's threads call the platform and the platform's call the host, so all stop before either goes.
    ~World()
    {
        host.Pool().Stop();
        host.Loop().Stop();
        platform.Callbacks().Stop();
    }

    CRuntime runtime;
    CHost host;
    CPlatform platform;
};

} // namespace StandIn
