/*
 * Puts a test on the built site with one local file to play, and checks at the end that the plugin
 * gave back what it took. The derived test's own objects are destroyed before the base destructor
 * runs, so the destructor first lets the remaining work finish and then looks for open stream
 * sessions, mappings, downloads, recordings and queues. Each Open overload pairs a feature's
 * create method with its destroy method.
 */
#include "System/SystemTest.h"

#include "System/Site.h"

#include <StandIn/Downloads.h>
#include <StandIn/SessionSettings.h>
#include <StandIn/Streams.h>

#include <algorithm>
#include <iterator>

namespace Kelvane::Testing
{

using Manager = IPlaybackManagerEx;

int32_t FailCall(const StandIn::CCall& call, const StandIn::CPlatform::Proceed& proceed)
{
    constexpr int32_t Failure = 7777;
    constexpr const char* Releases[] = {"ZORVA_StopPlayback", "ZORVA_StopPlaybackEx", "ZORVA_DelP2PMapping",
                                        "ZORVA_StopRecord", "ZORVA_StopDownloadRecord"};
    if (std::count(std::begin(Releases), std::end(Releases), call.Name()) != 0)
    {
        // The result is dropped: the plugin is told of a failure although the release went ahead,
        // so the checks in ~SystemTest do not blame it for the release.
        proceed();
    }
    return Failure;
}

SystemTest::SystemTest(StandIn::Mode enumMode, StandIn::KeyOrder enumPoolOrder) : PluginTest(enumMode, enumPoolOrder)
{
    Site::Build(*this);
    folder.Write(LocalFile);
}

SystemTest::~SystemTest()
{
    RunAll();
    EXPECT_THAT(platform.Service<StandIn::CStreams>().OpenSessions(), IsEmpty()) << "a stream was not released";
    EXPECT_THAT(platform.Service<StandIn::CMappings>().Get(), IsEmpty()) << "a mapping was not deleted";
    EXPECT_EQ(platform.Service<StandIn::CDownloads>().OpenCount(), 0U) << "a download was not stopped";
    EXPECT_EQ(platform.Service<StandIn::CSessionSettings>().RecordingCount(), 0U) << "a recording was not stopped";
    // The first count comes from a member initializer, before Site::Build runs, so a queue left
    // over from building the site would show here too.
    EXPECT_EQ(runtime.QueueCount(), m_nQueuesAtFirst) << "a thread remains";
}

void SystemTest::Open(Feature<IRecordData>& pObject)
{
    pObject = Create(&Manager::CreateRecordData, &Manager::DestroyRecordData, SdkHandle);
}

void SystemTest::Open(Feature<IPlayback>& pObject)
{
    pObject = Create(&Manager::CreatePlayback, &Manager::DestroyPlayback, SdkHandle);
}

void SystemTest::Open(Feature<IDownloadManager>& pObject)
{
    pObject = Create(&Manager::CreateDownloadManager, &Manager::DestroyDownloadManager, SdkHandle);
}

void SystemTest::Open(Feature<IRecordTag>& pObject)
{
    pObject = Create(&Manager::CreateRecordTag, &Manager::DestroyRecordTag, SdkHandle);
}

void SystemTest::Open(Feature<IRecordLock>& pObject)
{
    pObject = Create(&Manager::CreateRecordLock, &Manager::DestroyRecordLock, SdkHandle);
}

void SystemTest::Open(Feature<IRecordSnapshot>& pObject)
{
    pObject = Create(&Manager::CreateRecordSnapshot, &Manager::DestroyRecordSnapshot, SdkHandle);
}

void SystemTest::Open(Feature<IRecordAbstract>& pObject)
{
    pObject = Create(&Manager::CreateRecordAbstract, &Manager::DestroyRecordAbstract);
}

} // namespace Kelvane::Testing
