// A host for Kelvane: loads the library, goes through an operator's day on real threads, and unloads it.

#include "Check.h"
#include "Steps.h"

#include <Kelvane/Plugin.h>
#include <StandIn/PluginLibrary.h>
#include <StandIn/Streams.h>
#include <StandIn/World.h>

#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <memory>

namespace
{

using Plugin = VeskPluginAPI::IClientLogicalPluginAPI;

const struct
{
    const char* szName;
    std::string (*pfnRun)(const Session&);
} Steps[] = {
    {"calendar", ShowCalendar},  {"search", SearchDay},       {"alarms", SearchAlarms},    {"region", SearchRegion},
    {"synopsis", ShowSynopsis},  {"playback", PlayAcrossGap}, {"in step", PlayInStep},     {"capture", CapturePicture},
    {"record", RecordLocally},   {"snapshot", TakeSnapshot},  {"lock", LockRecording},     {"tag", TagMoment},
    {"download", DownloadRange}, {"cloud", CheckCloudFiles},  {"delete", DeleteRecording},
};

std::unique_ptr<Plugin> CreatePlugin(const StandIn::CPluginLibrary& library)
{
    const auto pfnEntry = library.Find<Kelvane::PluginEntry>(Kelvane::PluginEntryName);
    Check(pfnEntry != nullptr, std::string("the library does not export ") + Kelvane::PluginEntryName);
    return std::unique_ptr<Plugin>(static_cast<Plugin*>(pfnEntry()));
}

void RunSteps(const Session& struSession)
{
    for (const auto& [szName, pfnRun] : Steps)
    {
        // The name goes out first, so that a failure's message follows it.
        std::cout << std::left << std::setw(10) << szName << std::flush;
        std::cout << pfnRun(struSession) << '\n';
    }
}

void RunHost(const std::string& strLibrary, const std::filesystem::path& folder)
{
    // These three go in the reverse order: the plugin object, then the host's threads, and the library last.
    const StandIn::CPluginLibrary library(strLibrary);
    StandIn::World world(StandIn::Mode::Threaded);
    const std::unique_ptr<Plugin> pPlugin = CreatePlugin(library);

    BuildSite(world);
    pPlugin->AddResourceManager(world.host.GroupManager());
    pPlugin->AddResourceManager(world.host.LocalConfig());
    pPlugin->AddResourceManager(world.host.UserManager());
    auto& manager = static_cast<Kelvane::IPlaybackManagerEx&>(*pPlugin->GetResourceManager());

    create_directories(folder);
    RunSteps({manager, StandIn::SdkHandle, folder});

    // A destroyed playback leaves the release of its stream on the pool.
    world.runtime.RunUntilIdle();
    Check(world.platform.Service<StandIn::CStreams>().OpenSessions().empty(), "a stream was not released");
    std::cout << "The files are in " << folder.u8string() << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: DemoHost LIBRARY FOLDER\n"
                     "Loads the plugin from LIBRARY (libKelvane.so, or Kelvane.dll on Windows), takes it through an "
                     "operator's day, and writes the files that it makes into FOLDER.\n";
        return EXIT_FAILURE;
    }
    try
    {
        RunHost(argv[1], argv[2]);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& error)
    {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
