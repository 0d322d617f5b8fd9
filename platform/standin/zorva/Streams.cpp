#include "Files.h"

#include <Brennic/PlaybackPush.h>
#include <StandIn/Platform.h>
#include <StandIn/Streams.h>

#include <algorithm>
#include <cmath>

namespace StandIn
{
namespace
{

constexpr uint16_t FramesPerSecond = 25;

/// One key for each stream, so that its callbacks come in order.
std::string KeyOf(int32_t iMediaSessionId)
{
    return "stream" + std::to_string(iMediaSessionId);
}

bool Plays(const Stream& struStream, uint64_t nSerial)
{
    return struStream.nSerial == nSerial && !struStream.bHalted;
}

void SendMediaEvent(const PlaybackCallbacks& struCallbacks, int32_t iEvent, int32_t iMediaSessionId)
{
    if (struCallbacks.pfnMediaEvent != nullptr)
    {
        struCallbacks.pfnMediaEvent(iEvent, 0, iMediaSessionId, struCallbacks.pMediaEventUser);
    }
}

} // namespace

void Stream::MoveTo(double dNewPosition)
{
    dPosition = std::fmin(std::fmax(dNewPosition, 0), dLength);
    nTicksAtEnd = 0;
}

void Stream::StepFrame()
{
    bPaused = true;
    MoveTo(dPosition + (bBackward ? -1.0 : 1.0) / FramesPerSecond);
}

std::optional<Stream> CStreams::Find(int32_t iMediaSessionId) const
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_mapStreams.find(iMediaSessionId);
    return it != m_mapStreams.end() ? std::optional(it->second) : std::nullopt;
}

std::vector<int32_t> CStreams::OpenSessions() const
{
    const std::lock_guard lock(m_mutex);
    std::vector<int32_t> vecSessions;
    vecSessions.reserve(m_mapStreams.size());
    for (const auto& [iMediaSessionId, struStream] : m_mapStreams)
    {
        vecSessions.push_back(iMediaSessionId);
    }
    return vecSessions;
}

void CStreams::Play(int32_t iMediaSessionId, Stream struStream)
{
    {
        const std::lock_guard lock(m_mutex);
        struStream.nSerial = ++m_nLastSerial;
        m_mapStreams[iMediaSessionId] = struStream;
    }
    CPlatform::Current().Callbacks().Post([this, iMediaSessionId, nSerial = struStream.nSerial]
                                          { Announce(iMediaSessionId, nSerial); },
                                          KeyOf(iMediaSessionId));
}

int32_t CStreams::Change(int32_t iMediaSessionId, const std::function<void(Stream&)>& change)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_mapStreams.find(iMediaSessionId);
    if (it == m_mapStreams.end())
    {
        return PlatformError::NotFound;
    }
    change(it->second);
    return ZORVA_OK;
}

int32_t CStreams::Release(int32_t iMediaSessionId, bool bLocal)
{
    const std::lock_guard lock(m_mutex);
    const auto it = m_mapStreams.find(iMediaSessionId);
    if (it == m_mapStreams.end() || it->second.bLocal != bLocal)
    {
        return PlatformError::NotFound;
    }
    m_mapStreams.erase(it);
    return ZORVA_OK;
}

bool CStreams::GoOffline(int32_t iMediaSessionId)
{
    uint64_t nSerial = 0;
    const auto lose = [&](Stream& struStream)
    {
        struStream.bHalted = true;
        nSerial = struStream.nSerial;
    };
    if (Change(iMediaSessionId, lose) != ZORVA_OK)
    {
        return false;
    }
    // A stream that has been released or replaced meanwhile is told nothing.
    CPlatform::Current().Callbacks().Post(
        [this, iMediaSessionId, nSerial]
        {
            const std::optional<Stream> struStream = Find(iMediaSessionId);
            if (struStream && struStream->nSerial == nSerial)
            {
                SendMediaEvent(struStream->struCallbacks, ZORVA_MediaEvent::StreamOffline, iMediaSessionId);
            }
        },
        KeyOf(iMediaSessionId));
    return true;
}

CStreams::News CStreams::Advance(Stream& struStream)
{
    if (struStream.bPaused)
    {
        return News::None;
    }
    const double dStep = struStream.dSpeed * TickMs / 1000;
    struStream.dPosition =
        std::clamp(struStream.dPosition + (struStream.bBackward ? -dStep : dStep), 0.0, struStream.dLength);
    const bool bAtEnd = struStream.dPosition == (struStream.bBackward ? 0 : struStream.dLength);
    struStream.nTicksAtEnd = bAtEnd ? struStream.nTicksAtEnd + 1 : 0;
    if (struStream.nTicksAtEnd > 1)
    {
        return struStream.nTicksAtEnd == 2 ? News::RenderOver : News::None;
    }
    struStream.iBytes += BytesPerTick;
    return bAtEnd ? News::DataOver : News::None;
}

void CStreams::Announce(int32_t iMediaSessionId, uint64_t nSerial)
{
    const std::optional<Stream> struStream = Find(iMediaSessionId);
    if (!struStream || !Plays(*struStream, nSerial))
    {
        return;
    }
    const PlaybackCallbacks& struCallbacks = struStream->struCallbacks;
    SendMediaEvent(struCallbacks, ZORVA_MediaEvent::StreamStarted, iMediaSessionId);
    if (struCallbacks.pfnFrameInfo != nullptr)
    {
        struCallbacks.pfnFrameInfo(0, PictureWidth, PictureHeight, FramesPerSecond, 0, 0, 0, 0, 0,
                                   struCallbacks.pFrameInfoUser);
    }
    ScheduleTick(iMediaSessionId, nSerial);
}

void CStreams::ScheduleTick(int32_t iMediaSessionId, uint64_t nSerial)
{
    CPlatform::Current().Callbacks().PostAfter(
        TickMs, [=] { Tick(iMediaSessionId, nSerial); }, KeyOf(iMediaSessionId));
}

void CStreams::Tick(int32_t iMediaSessionId, uint64_t nSerial)
{
    News enumNews = News::Ended;
    PlaybackCallbacks struCallbacks{};
    Change(iMediaSessionId,
           [&](Stream& struStream)
           {
               enumNews = Plays(struStream, nSerial) ? Advance(struStream) : News::Ended;
               struCallbacks = struStream.struCallbacks;
           });

    if (enumNews == News::DataOver)
    {
        SendMediaEvent(struCallbacks, ZORVA_MediaEvent::DataOver, iMediaSessionId);
    }
    else if (enumNews == News::RenderOver)
    {
        Brennic::PlaybackPush struPush{};
        struPush.iMediaSessionId = iMediaSessionId;
        CPlatform::Current().Push(Brennic::PlaybackPushType::RenderOver, &struPush);
    }
    if (enumNews != News::Ended)
    {
        ScheduleTick(iMediaSessionId, nSerial);
    }
}

} // namespace StandIn
