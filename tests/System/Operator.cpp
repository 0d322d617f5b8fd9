/*
 * Makes the random choices of a simulated user and changes the host's settings while other work is
 * going on. Changes are posted to the platform's callback queues, so they arrive between or during
 * other calls.
 */
#include "System/Operator.h"

#include "System/Site.h"

#include <Brennic/PlaybackPush.h>

namespace Kelvane::Testing
{

COperator::COperator(StandIn::World& world, const CTempFolder& folder, CTally& tally, uint32_t iSeed)
    : m_world(world), m_folder(folder), m_tally(tally), m_random(iSeed)
{
}

void COperator::ChangeHost()
{
    namespace Video = Talmer::VideoConfigItem;
    namespace Storage = Talmer::FileStorageConfigItem;
    StandIn::CHost& host = m_world.host;

    Talmer::VideoConfigInfo struVideo = Site::VideoConfig();
    struVideo.iStreamMode = OneIn(4) ? 0 : Talmer::StreamMode::DirectFirst;
    struVideo.iCaptureCount = AnyOf({2, 3});
    struVideo.iDecodePolicy = AnyOf({0, Talmer::DecodePolicy::Always, Talmer::DecodePolicy::ByCpuUse});
    struVideo.iSearchOrder = AnyOf({0, Talmer::SearchOrder::DeviceFirst});
    // The new settings are in place before any notice goes out, so whoever reads them on a notice
    // finds the new values.
    host.SetVideoConfig(struVideo);

    // Drawn apart from the values above, so a notice can name an item that has not changed.
    const int32_t iVideoItem = AnyOf({Video::CaptureCount, Video::CaptureInterval, Video::LargePicAdjustment});
    const int32_t iStorageItem = AnyOf({Storage::FileStorageValue, Storage::Field9});
    // The posted work may run after this function has returned. It therefore keeps copies of the
    // item numbers, and refers to the host, which belongs to the world.
    OneOf([&] { Meanwhile([&host, iVideoItem] { host.NotifyVideoConfig(iVideoItem); }); },
          [&] { Meanwhile([&host, iStorageItem] { host.NotifyFileStorageConfig(iStorageItem); }); },
          [&] { Meanwhile([&host] { host.PushLoginState(Brennic::PlaybackPushType::RightsChanged, nullptr); }); },
          // Makes every picture series due.
          [&] { m_world.runtime.SetNow(m_world.runtime.Now() + 1000); });
}

const char* COperator::AnyChannel()
{
    return Site::Channels[Below(Site::Channels.size())];
}

int32_t COperator::AnyStorage()
{
    return AnyOf({RecordSource::Device, RecordSource::Center});
}

int64_t COperator::AnyTime()
{
    return Site::Begin + Below(Site::End - Site::Begin);
}

void COperator::Meanwhile(std::function<void()> work)
{
    // Two keys, so that two of these can also meet each other.
    m_world.platform.Callbacks().Post(std::move(work), AnyOf({"one", "other"}));
}

} // namespace Kelvane::Testing
