/*
 * Checks the plugin from its entry function down to the managers it is lent and the one it offers.
 * The fixture has already called the entry and lent the host's managers, so the tests start from a
 * filled list and one registration. Two tests load the built library or compare virtual function
 * positions instead, because the host reaches the plugin through a binary interface. The last test
 * covers how a manager is picked from the list by name.
 */
#include "Support/PluginTest.h"
#include "Support/Slots.h"

#include "Download/DownloadManager.h"
#include "Frame/HostManagers.h"
#include "Playback/Playback.h"

namespace Kelvane::Testing
{
namespace
{

using PluginObjectTest = PluginTest;

TEST_F(PluginObjectTest, EntryGivesOneObjectAndRegistersItEachTime)
{
    // A second call while the object lives returns the same pointer but registers it again, hence
    // two equal entries in the host's list.
    EXPECT_EQ(CallEntry(), pPlugin.get());
    EXPECT_THAT(host.RegisteredPlugins(), ElementsAre(pPlugin.get(), pPlugin.get()));
    EXPECT_EQ(pPlugin->GetPluginName(), "Kelvane");
    EXPECT_TRUE(pPlugin->Init());
    EXPECT_EQ(pManager->GetName(), "PlaybackManager");
    EXPECT_EQ(pManager->GetPluginName(), "Kelvane");
}

TEST_F(PluginObjectTest, ManagerIsListedOnce)
{
    // Already listed by the fixture, so adding reports false. Removing reports true whether or not
    // the manager was there, and null is treated like any other entry: accepted once, then a
    // duplicate.
    EXPECT_FALSE(pPlugin->AddResourceManager(host.GroupManager()));
    EXPECT_TRUE(pPlugin->RemoveResourceManager(host.GroupManager()));
    EXPECT_TRUE(pPlugin->RemoveResourceManager(host.GroupManager()));
    EXPECT_TRUE(pPlugin->AddResourceManager(host.GroupManager()));
    EXPECT_TRUE(pPlugin->AddResourceManager(nullptr));
    EXPECT_FALSE(pPlugin->AddResourceManager(nullptr));
}

TEST_F(PluginObjectTest, EntryAfterDeleteMakesANewObjectWithAnEmptyList)
{
    const size_t nQueues = runtime.QueueCount();
    // The old object must go before the entry is called again. While it lives the entry returns
    // that same pointer, and reset would store it and then delete it.
    pPlugin.reset();
    EXPECT_EQ(runtime.QueueCount(), nQueues - 1) << "the timer manager goes with the plugin";
    pPlugin.reset(CallEntry());
    // Would be false, as in the test above, if the list had survived the old object.
    EXPECT_TRUE(pPlugin->AddResourceManager(host.GroupManager()));
}

TEST_F(PluginObjectTest, DestroyingNullDoesNothing)
{
    pManager->DestroyRecordData(nullptr);
    pManager->DestroyPlayback(nullptr);
    pManager->DestroyDownloadManager(nullptr);
    pManager->DestroyRecordTag(nullptr);
    pManager->DestroyRecordLock(nullptr);
    pManager->DestroyRecordSnapshot(nullptr);
    pManager->DestroyRecordAbstract(nullptr);
    // Null must be caught before anything is passed to the platform.
    EXPECT_THAT(platform.CallNames(), IsEmpty());
}

TEST_F(PluginObjectTest, PlaybacksAndDownloadsNeedTheTimerManagerAndRegisterNothingWithoutIt)
{
    const ResourceManagerList vecManagers = {host.GroupManager(), host.LocalConfig(), host.UserManager()};
    const auto pPlayback = boost::make_shared<CPlayback>(1, SdkHandle);
    // The other managers are present and only the last argument is null. Init has to find that out
    // before it registers an observer or starts a timer, since both counts must still be zero
    // after the failure.
    EXPECT_EQ(pPlayback->Init(vecManagers, host.GroupManager(), host.LocalConfig(), nullptr), -1);
    const auto pDownloads = boost::make_shared<CDownloadManager>(2, SdkHandle);
    EXPECT_EQ(pDownloads->Init(vecManagers, nullptr), -1);
    EXPECT_EQ(host.ObserverCount(), 0U);
    EXPECT_EQ(runtime.TimerCount(), 0);
}

TEST(PluginLibraryTest, LoadsAgainAfterUnloading)
{
    // The second round shows that nothing left by the first, such as a registered object or a
    // running thread, prevents a fresh load.
    for (int32_t iRound = 0; iRound < 2; ++iRound)
    {
        // Destruction runs upwards from the plugin to the world to the library, so the plugin's
        // destructor still has its code loaded and its host alive.
        const StandIn::CPluginLibrary library(LibraryPath());
        StandIn::World world(StandIn::Mode::Threaded);
        const std::unique_ptr<VeskPluginAPI::IPluginAPI> pPlugin(library.Find<PluginEntry>(PluginEntryName)());
        // A cast to a reference throws if the entry returned another kind of plugin, so a wrong
        // type ends the test here.
        auto& plugin = dynamic_cast<VeskPluginAPI::IClientLogicalPluginAPI&>(*pPlugin);
        world.host.LendManagers(plugin);
        EXPECT_EQ(plugin.GetResourceManager()->GetName(), "PlaybackManager");
    }
}

TEST(PluginLibraryTest, OperationsKeepTheirPositions)
{
    using P = VeskPluginAPI::IClientLogicalPluginAPI;
    // Callers in other binaries select a virtual function by its position, so inserting or
    // reordering one would make them call the wrong function without a compile error. These eight
    // must fill positions 1 to 8, and the fourteen below positions 3 to 16.
    EXPECT_EQ(SlotsOf(&P::GetPluginName, &P::ReservedA, &P::AddResourceManager, &P::RemoveResourceManager, &P::Init,
                      &P::ReservedB, &P::ReservedC, &P::GetResourceManager),
              SlotRange(1, 8));
    using M = IPlaybackManagerEx;
    EXPECT_EQ(SlotsOf(&M::CreateRecordData, &M::DestroyRecordData, &M::CreatePlayback, &M::DestroyPlayback,
                      &M::CreateDownloadManager, &M::DestroyDownloadManager, &M::CreateRecordTag, &M::DestroyRecordTag,
                      &M::CreateRecordLock, &M::DestroyRecordLock, &M::CreateRecordSnapshot, &M::DestroyRecordSnapshot,
                      &M::CreateRecordAbstract, &M::DestroyRecordAbstract),
              SlotRange(3, 16));
}

// Carries a chosen name but is none of the host's manager types, so a lookup can match its name
// and still fail to convert it.
class CNamedManager final : public VeskPluginAPI::IAbstractResourceManager
{
public:
    explicit CNamedManager(std::string strName) : m_strName(std::move(strName)) {}
    std::string GetName() override { return m_strName; }
    std::string GetPluginName() override { return {}; }

private:
    std::string m_strName;
};

TEST_F(PluginObjectTest, FirstManagerOfTheExactNameDecidesTheLookup)
{
    // Differs from the wanted name only in case and must be passed over, as must the null entry in
    // the list.
    CNamedManager otherCase("groupmanager");
    CNamedManager impostor("UserManager");
    const ResourceManagerList vecManagers = {
        nullptr, &otherCase, &impostor, host.UserManager(), host.GroupManager(), host.LocalConfig()};
    EXPECT_EQ(FindGroupManager(vecManagers), host.GroupManager());
    EXPECT_EQ(FindLocalConfig(vecManagers), host.LocalConfig());
    // The impostor comes first and has the exact name, so it ends the search with null although
    // the real user manager follows. With the order reversed, the real one is found.
    EXPECT_EQ(FindUserManager(vecManagers), nullptr);
    EXPECT_EQ(FindUserManager({host.UserManager(), &impostor}), host.UserManager());
    EXPECT_EQ(FindLocalConfig({}), nullptr);
}

} // namespace
} // namespace Kelvane::Testing
