#include "Support/PluginTest.h"

#include <filesystem>

namespace Kelvane::Testing
{
namespace
{

std::filesystem::path g_programFolder;

} // namespace

std::string LibraryPath()
{
    return (g_programFolder / KELVANE_LIBRARY).u8string();
}

PluginTest::PluginTest(StandIn::Mode enumMode, StandIn::KeyOrder enumPoolOrder)
    : WorldTest(enumMode, enumPoolOrder), pPlugin(CallEntry()),
      pManager(dynamic_cast<IPlaybackManagerEx*>(pPlugin->GetResourceManager()))
{
    host.LendManagers(*pPlugin);
}

PluginTest::~PluginTest()
{
    // What is left may only release things; it must not touch the members of a test, which are gone by now.
    platform.ClearScripts();
    RunAll();
    EXPECT_EQ(host.ObserverCount(), 0U) << "a destroyed object still observes the host";
    EXPECT_EQ(runtime.TimerCount(), 0) << "a destroyed object left a timer";
}

VeskPluginAPI::IClientLogicalPluginAPI* PluginTest::CallEntry() const
{
    return dynamic_cast<VeskPluginAPI::IClientLogicalPluginAPI*>(library.Find<PluginEntry>(PluginEntryName)());
}

} // namespace Kelvane::Testing

int main(int argc, char** argv)
{
    Kelvane::Testing::g_programFolder = std::filesystem::absolute(argv[0]).parent_path();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
