// A start that the platform refuses changes nothing: whatever follows it goes as if only its settings had been made.

#include "Support/PlaybackTest.h"
#include "Support/TempFolder.h"

#include <StandIn/Recordings.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <iomanip>
#include <new>
#include <sstream>
#include <string_view>
#include <thread>

// A sanitizer keeps its own allocator for the library, and so does a loaded library on Windows: there the library's
// allocations cannot be made to fail from here.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KELVANE_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || defined(_WIN32)
#define KELVANE_OWN_ALLOCATOR 1
#endif

#ifndef KELVANE_OWN_ALLOCATOR
namespace
{

/// The allocations of this thread that are still to succeed before one fails; negative for none.
thread_local int64_t tl_nAllocationsBeforeFailure = -1;

void* Allocate(size_t nSize)
{
    if (tl_nAllocationsBeforeFailure >= 0 && tl_nAllocationsBeforeFailure-- == 0)
    {
        throw std::bad_alloc();
    }
    if (void* pMemory = std::malloc(nSize == 0 ? 1 : nSize))
    {
        return pMemory;
    }
    throw std::bad_alloc();
}

/// Makes the call with memory that runs out at the allocation numbered nStep, and says whether it did.
template <class Call>
bool RunsOutOfMemory(int64_t nStep, Call&& call)
{
    tl_nAllocationsBeforeFailure = nStep;
    bool bFailed = false;
    try
    {
        call();
    }
    catch (const std::bad_alloc&)
    {
        bFailed = true;
    }
    tl_nAllocationsBeforeFailure = -1;
    return bFailed;
}

} // namespace

// The library takes its memory from these too, where the system shares them with a loaded library.
void* operator new(size_t nSize)
{
    return Allocate(nSize);
}
void* operator new[](size_t nSize)
{
    return Allocate(nSize);
}
void operator delete(void* pMemory) noexcept
{
    std::free(pMemory);
}
void operator delete[](void* pMemory) noexcept
{
    std::free(pMemory);
}
void operator delete(void* pMemory, size_t) noexcept
{
    std::free(pMemory);
}
void operator delete[](void* pMemory, size_t) noexcept
{
    std::free(pMemory);
}
#endif

namespace Kelvane::Testing
{
namespace
{

constexpr int64_t T = 100000;
constexpr int32_t Refusal = StandIn::PlatformError::NotFound;

/// What plays, or is to be started.
enum class Kind
{
    Center,
    Device, ///< Directly from a device behind a P2P mapping, and through the platform when that fails.
    File,
    Local,
};

const char* NameOf(Kind enumKind)
{
    constexpr const char* Names[] = {"by time from central storage", "by time from the device", "by file",
                                     "from a local file"};
    return Names[static_cast<int>(enumKind)];
}

class RefusedStartTest : public PlaybackTest
{
protected:
    using Lines = std::vector<std::string>;
    using Step = std::function<void()>;

    RefusedStartTest()
    {
        Talmer::VideoConfigInfo struConfig;
        struConfig.iStreamMode = Talmer::StreamMode::DirectFirst;
        host.SetVideoConfig(struConfig);
        // Daylight saving begins between the first and the second file.
        const Dorvik::MultiTimeZoneInfo struZone =
            StandIn::MakeTimeZone(ZoneSeconds / 60, Utc(T + 18), Utc(T + 100000));
        host.SetTimeZone(struZone);
        struDevice.struTimeZone = struZone;
        struDevice.strDevType = "14";
        struDevice.strMappingKey = "map1";
        host.SetDevice(struDevice);
        folder.Write("clip");
    }

    /// Three files: after the first a gap, and the third overlaps the second.
    static RecordFileSet Files(int32_t iRecordSource)
    {
        return MakeFileSet({{MakeFile(iRecordSource, T + 10, T + 16, "a"), MakeFile(iRecordSource, T + 20, T + 28, "b"),
                             MakeFile(iRecordSource, T + 26, T + 33, "c")}});
    }

    /// What the host sets for a start of the kind at that time.
    void Set(Kind enumKind, int64_t tAt)
    {
        const int32_t iRecordSource = enumKind == Kind::Device ? RecordSource::Device : RecordSource::Center;
        PlaybackByTimeParam struRequest;
        struRequest.iRecordSource = iRecordSource;
        struRequest.tPlayTime = T + tAt;
        struRequest.bContinue = 1;
        SetByTime(struRequest, Files(iRecordSource));
        if (enumKind == Kind::File)
        {
            const RecordFileInfo struFile =
                Files(iRecordSource).vecAllRecordFiles[0].vecVeskRecFiles.at(tAt < 20 ? 0 : 1);
            PlaybackFileParam struParam;
            struParam.iRecordSource = iRecordSource;
            struParam.strFileName = struFile.strFileName;
            struParam.tBeginTime = struFile.tBeginTime;
            struParam.tEndTime = struFile.tEndTime;
            pPlayback->SetStreamParamByFile(ChannelId, DisplayValue, struParam);
        }
        else if (enumKind == Kind::Local)
        {
            pPlayback->SetLocalPlaybackParam(DisplayValue, {"id", folder.Path("clip")});
        }
    }

    /// What the playback says it plays, as a host reads it.
    struct Choice
    {
        uint32_t iFileIndex = 0;
        uint32_t iSetIndex = 0;
        PlaybackFileParam struFile;
        int32_t bDst = 0;
    };
    Choice ReadChoice()
    {
        Choice c;
        pPlayback->GetPlaybackFileIndex(&c.iFileIndex, &c.iSetIndex);
        pPlayback->GetLastPlaybackFileParam(&c.struFile);
        pPlayback->UpdateDstFlag();
        c.bDst = pPlayback->IsDst();
        return c;
    }

    /// The play position, the file and the daylight flag, in one line.
    std::string ChoiceText()
    {
        const Choice c = ReadChoice();
        return Text(c.iFileIndex, c.iSetIndex, c.struFile.strFileName, c.struFile.tBeginTime, c.struFile.tEndTime,
                    c.bDst);
    }

    /// Runs all that is due and lets the streams play a second.
    void Play()
    {
        RunAll();
        runtime.AdvanceClock(1000);
    }

    /// What happened since the last look, and what the playback and the platform hold now.
    Lines Look()
    {
        Lines vecLines;
        for (const Param& p : TakeParams())
        {
            vecLines.push_back(
                Text("event", p.iEvent, p.iResult, p.strChannelId, p.tBeginTime - T, p.tEndTime - T, p.iStreamType));
        }
        for (const StandIn::CCall& call : platform.Calls())
        {
            vecLines.push_back(Describe(call));
        }
        platform.ClearCalls();

        const Choice c = ReadChoice();
        const PlaybackFileParam& f = c.struFile;
        vecLines.push_back(Text("playing", c.iFileIndex, c.iSetIndex, f.strFileName, f.tBeginTime, f.tEndTime,
                                f.iFileIndex, f.iSetIndex, f.iStreamType, c.bDst, int{pPlayback->IsRecording()},
                                pPlayback->GetPlayedTime(), pPlayback->GetFrameTime()));
        if (const auto s = streams.Find(iSession))
        {
            vecLines.push_back(Text("stream", s->bLocal, s->bHalted, s->tBeginTime, s->dLength, s->dPosition, s->dSpeed,
                                    s->bPaused, s->bBackward));
        }
        for (const std::string& strKey : mappings.Get())
        {
            vecLines.push_back("mapping " + strKey);
        }
        platform.ClearCalls();
        return vecLines;
    }

    template <class... TValues>
    static std::string Text(const TValues&... values)
    {
        std::ostringstream stream;
        ((stream << values << ' '), ...);
        return stream.str();
    }

    /// A call with its records, in words that do not depend on the playback's id or address.
    std::string Describe(const StandIn::CCall& call) const
    {
        std::ostringstream stream;
        stream << call.Name();
        for (size_t i = 0; i < call.ArgumentCount(); ++i)
        {
            std::string strBytes = call.Text(i);
            const int64_t nValue = call.Int(i);
            if (strBytes.size() == sizeof(PlaybackByTimeStartRecord) ||
                strBytes.size() == sizeof(PlaybackByFileStartRecord) || strBytes.size() == sizeof(LocalFileStartRecord))
            {
                std::fill_n(strBytes.begin(), sizeof(PlaybackCallbacks), '\0'); // The callbacks carry the address.
            }
            if (!strBytes.empty())
            {
                stream << " #" << std::hash<std::string>()(strBytes);
            }
            else if (nValue == iSession)
            {
                stream << " session";
            }
            else
            {
                stream << ' ' << (call.IsPointer(i) && nValue != 0 ? "pointer" : std::to_string(nValue));
            }
        }
        return stream.str();
    }

    CTempFolder folder;
};

/// Removes the first line that begins with the text, and says whether there was one.
bool RemoveFirst(std::vector<std::string>& vecLines, const std::string& strBegin)
{
    const auto it = std::find_if(vecLines.begin(), vecLines.end(),
                                 [&](const std::string& strLine) { return strLine.rfind(strBegin, 0) == 0; });
    if (it == vecLines.end())
    {
        return false;
    }
    vecLines.erase(it);
    return true;
}

TEST_F(RefusedStartTest, ChangesNothingThatFollows)
{
    struct Prefix
    {
        const char* szName;
        Kind enumKind;
        int64_t tAt;
        Step then;
    };
    const auto seek = [this](int64_t tTime) -> Step
    {
        return [this, tTime]
        {
            PlaybackSeekParam struSeek{T + tTime, 0, 1, 0, 0};
            pPlayback->SeekPlayback(struSeek);
        };
    };
    const auto position = [this](float fPosition) -> Step
    { return [this, fPosition] { pPlayback->SetLocalPlaybackPos(fPosition); }; };
    const Step nothing = [] {};
    const Step speed = [this] { pPlayback->SetPlaybackSpeed(2); };
    const Step pause = [this] { pPlayback->PausePlayback(); };
    std::vector<Prefix> vecPrefixes;
    for (const Kind enumKind : {Kind::Center, Kind::Device, Kind::File, Kind::Local})
    {
        const bool bLocal = enumKind == Kind::Local;
        const bool bByTime = enumKind == Kind::Center || enumKind == Kind::Device;
        vecPrefixes.push_back({"plain", enumKind, 12, nothing});
        vecPrefixes.push_back({"seek", enumKind, 12, bLocal ? position(0.5F) : seek(14)});
        vecPrefixes.push_back({"speed 2", enumKind, 12, speed});
        vecPrefixes.push_back({"pause", enumKind, 12, pause});
        vecPrefixes.push_back({"late in the last file", enumKind, bByTime ? 31 : 12,
                               bByTime  ? nothing
                               : bLocal ? position(0.9F)
                                        : seek(15)});
    }

    // Each start is refused in these calls, in this order. The one that makes the mapping is answered.
    struct Start
    {
        Kind enumKind;
        int64_t tAt;
        std::vector<const char*> vecRefused;
        int32_t iEvent;
        std::vector<const char*> vecOwnCalls;
    };
    const Start starts[] = {
        {Kind::Center, 21, {"ZORVA_StartPlaybackByTimeEx"}, PlaybackEvent::StartedByTime, {}},
        {Kind::Device,
         22,
         {"ZORVA_StartPlaybackByTimeEx", "ZORVA_StartPlaybackByTimeEx"},
         PlaybackEvent::StartedByTime,
         {"ZORVA_AddP2PP2Mapping"}},
        {Kind::File, 21, {"ZORVA_StartPlaybackByFileEx"}, PlaybackEvent::StartedByFile, {}},
        {Kind::Local, 0, {"ZORVA_StartPlaybackByLocalFileEx"}, PlaybackEvent::StartedLocalFile, {}},
    };

    struct Next
    {
        const char* szName;
        bool bInCall; ///< Comes inside the refused call, or in its place.
        Step step;
        int64_t nPlayOnMs = 0; ///< Afterwards.
    };
    const Next nexts[] = {
        {"seek", false, seek(24)},
        {"speed", false, [this] { pPlayback->SetPlaybackSpeed(4); }},
        {"pause and resume", false,
         [this]
         {
             pPlayback->PausePlayback();
             runtime.AdvanceClock(1000);
             pPlayback->ResumePlayback();
         }},
        {"stop", false, [this] { pPlayback->StopPlayback(); }},
        {"end of data and of rendering, and continuation", false, [this] { runtime.AdvanceClock(60000); }},
        {"the queries", false, nothing},
        {"a start that succeeds", false, [this] { pPlayback->StartPlayback(); }},
        {"stop during the call", true, [this] { pPlayback->StopPlayback(); }},
        // The pool is busy meanwhile, so the next range begins only after the call.
        {"end of data and of rendering during the call", true, [this] { runtime.AdvanceClock(60000); }, 60000},
    };

    int32_t iCases = 0;
    int32_t iDiffering = 0;
    for (const Prefix& p : vecPrefixes)
    {
        for (const Start& s : starts)
        {
            for (const Next& q : nexts)
            {
                const auto run = [&](bool bStart)
                {
                    NewPlayback();
                    Set(p.enumKind, p.tAt);
                    EXPECT_EQ(pPlayback->StartPlayback(), 0);
                    RunAll();
                    p.then();
                    Play();
                    Look();

                    Set(s.enumKind, s.tAt);
                    if (bStart)
                    {
                        for (size_t i = 0; i < s.vecRefused.size(); ++i)
                        {
                            const bool bWithNext = i == 0 && q.bInCall;
                            platform.OnNextCall(s.vecRefused[i],
                                                [&, bWithNext](const StandIn::CCall&, const auto&)
                                                {
                                                    if (bWithNext)
                                                    {
                                                        q.step();
                                                    }
                                                    return Refusal;
                                                });
                        }
                        pPlayback->StartPlayback();
                        RunAll();
                    }
                    else if (q.bInCall)
                    {
                        q.step();
                    }
                    if (!q.bInCall)
                    {
                        q.step();
                    }
                    RunAll();
                    runtime.AdvanceClock(q.nPlayOnMs);
                    Play();
                    return Look();
                };
                Lines vecRefused = run(true);
                Lines vecExpected = run(false);

                // What the start itself did and said.
                RemoveFirst(vecRefused, Text("event", s.iEvent, Refusal));
                for (Lines* pLines : {&vecRefused, &vecExpected})
                {
                    while (RemoveFirst(*pLines, "ZORVA_GetChannelFunctions"))
                    {
                    }
                    // The clock that runs while the pool is held moves the bit-rate samples among the other calls.
                    while (q.nPlayOnMs > 0 && RemoveFirst(*pLines, "ZORVA_GetFrameDataLen"))
                    {
                    }
                }
                // A mapping that it made is its own, unless the stream that plays has one of the same key.
                if (s.enumKind == Kind::Device && p.enumKind != Kind::Device)
                {
                    RemoveFirst(vecRefused, "ZORVA_DelP2PMapping ");
                }
                for (const auto* pCalls : {&s.vecOwnCalls, &s.vecRefused})
                {
                    for (const char* szCall : *pCalls)
                    {
                        RemoveFirst(vecRefused, szCall + std::string(" "));
                    }
                }
                // A stop that meets a start in its call stops that start's kind of stream too, which may have
                // opened.
                const bool bLocalStart = s.enumKind == Kind::Local;
                if (q.bInCall && bLocalStart != (p.enumKind == Kind::Local))
                {
                    for (const char* szCall : bLocalStart
                                                  ? std::vector{"ZORVA_StopPlayback "}
                                                  : std::vector{"ZORVA_StopMediaPlayback ", "ZORVA_StopPlaybackEx "})
                    {
                        RemoveFirst(vecRefused, szCall);
                    }
                }

                ++iCases;
                if (vecRefused != vecExpected)
                {
                    ++iDiffering;
                    size_t i = 0;
                    while (i < vecRefused.size() && i < vecExpected.size() && vecRefused[i] == vecExpected[i])
                    {
                        ++i;
                    }
                    ADD_FAILURE() << NameOf(p.enumKind) << ", " << p.szName << "; a start " << NameOf(s.enumKind)
                                  << " refused; then " << q.szName << ":\n  line " << i << " is\n    "
                                  << (i < vecRefused.size() ? vecRefused[i] : "(none)")
                                  << "\n  and without the start\n    "
                                  << (i < vecExpected.size() ? vecExpected[i] : "(none)");
                }
            }
        }
    }

    // A continuation that the platform refuses, the first or every one, against the same playback told never to move
    // on, for its first start or for good: only the refusal's event and call differ. Two more next steps come inside
    // the continuation's call (or at its time): a host's start of the same kind, refused or taken.
    Kind enumPlaying = Kind::Center;
    bool bNeverMoveOn = false; ///< What the run without refusals sets, its settings for the next start included.
    const auto noNext = [this](Kind enumKind, int64_t tAt, bool bNoNext)
    {
        PlaybackByTimeParam struRequest;
        struRequest.iRecordSource = enumKind == Kind::Device ? RecordSource::Device : RecordSource::Center;
        struRequest.tPlayTime = T + tAt;
        struRequest.bContinue = 1;
        struRequest.bNoNext = bNoNext ? 1 : 0;
        pPlayback->SetStreamParamByTime(ChannelId, DisplayValue, struRequest);
    };
    const auto hostStart = [&](bool bTaken) -> Step
    {
        return [&, bTaken]
        {
            // The device is asked directly first, then through the platform.
            for (int32_t i = 0; !bTaken && i < (enumPlaying == Kind::Device ? 2 : 1); ++i)
            {
                platform.FailNext("ZORVA_StartPlaybackByTimeEx", Refusal);
            }
            Set(enumPlaying, 31);
            noNext(enumPlaying, 31, bNeverMoveOn);
            pPlayback->StartPlayback();
        };
    };
    std::vector<Next> vecContinuationNexts(std::begin(nexts), std::end(nexts));
    vecContinuationNexts.push_back({"a host's start, refused, during the call", true, hostStart(false)});
    vecContinuationNexts.push_back({"a host's start, taken, during the call", true, hostStart(true)});
    for (const Prefix& p : vecPrefixes)
    {
        const bool bByTime = p.enumKind == Kind::Center || p.enumKind == Kind::Device;
        if (!bByTime || p.tAt != 12 || std::string_view(p.szName) == "pause")
        {
            continue; // Only these reach a continuation.
        }
        enumPlaying = p.enumKind;
        for (const bool bEvery : {false, true})
        {
            for (const Next& q : vecContinuationNexts)
            {
                int64_t nMsToContinuation = 0;
                int32_t iRefused = 0;
                const auto run = [&](bool bRefuse)
                {
                    NewPlayback();
                    bNeverMoveOn = !bRefuse;
                    Set(p.enumKind, p.tAt);
                    noNext(p.enumKind, p.tAt, bNeverMoveOn);
                    EXPECT_EQ(pPlayback->StartPlayback(), 0);
                    RunAll();
                    p.then();
                    Play();
                    Look();

                    if (bRefuse)
                    {
                        int32_t iAsked = 0;
                        platform.OnCall(StandIn::CPlatform::AnyCall,
                                        [&](const StandIn::CCall& call, const StandIn::CPlatform::Proceed& proceed)
                                        {
                                            if (call.Name().rfind("ZORVA_ContinuePlayback", 0) != 0)
                                            {
                                                return proceed();
                                            }
                                            const bool bFirst = iAsked++ == 0;
                                            if (bFirst && q.bInCall)
                                            {
                                                q.step();
                                            }
                                            iRefused += bFirst || bEvery;
                                            return bFirst || bEvery ? Refusal : proceed();
                                        });
                        while (iAsked == 0 && nMsToContinuation < 60000)
                        {
                            runtime.AdvanceClock(StandIn::CStreams::TickMs);
                            nMsToContinuation += StandIn::CStreams::TickMs;
                        }
                    }
                    else
                    {
                        runtime.AdvanceClock(nMsToContinuation);
                        if (q.bInCall)
                        {
                            q.step();
                        }
                    }
                    RunAll();
                    if (!bEvery)
                    {
                        // Once the end of rendering has come: the next start may move on.
                        runtime.AdvanceClock(StandIn::CStreams::TickMs);
                        bNeverMoveOn = false;
                        noNext(p.enumKind, p.tAt, false);
                    }
                    if (!q.bInCall)
                    {
                        q.step();
                    }
                    RunAll();
                    runtime.AdvanceClock(q.nPlayOnMs);
                    Play();
                    Lines vecLines = Look();
                    platform.OnCall(StandIn::CPlatform::AnyCall, {});
                    return vecLines;
                };
                Lines vecRefused = run(true);
                Lines vecExpected = run(false);
                for (int32_t i = 0; i < iRefused; ++i)
                {
                    RemoveFirst(vecRefused, Text("event", PlaybackEvent::StartedByTime, Refusal));
                    RemoveFirst(vecRefused, "ZORVA_ContinuePlayback");
                }
                for (Lines* pLines : {&vecRefused, &vecExpected})
                {
                    while (RemoveFirst(*pLines, "ZORVA_GetChannelFunctions"))
                    {
                    }
                    while (q.nPlayOnMs > 0 && RemoveFirst(*pLines, "ZORVA_GetFrameDataLen"))
                    {
                    }
                }

                ++iCases;
                if (iRefused == 0 || vecRefused != vecExpected)
                {
                    ++iDiffering;
                    size_t i = 0;
                    while (i < vecRefused.size() && i < vecExpected.size() && vecRefused[i] == vecExpected[i])
                    {
                        ++i;
                    }
                    ADD_FAILURE() << NameOf(p.enumKind) << ", " << p.szName << "; " << (bEvery ? "every" : "the first")
                                  << " continuation refused (" << iRefused << "); then " << q.szName << ":\n  line "
                                  << i << " is\n    " << (i < vecRefused.size() ? vecRefused[i] : "(none)")
                                  << "\n  and never moving on\n    "
                                  << (i < vecExpected.size() ? vecExpected[i] : "(none)");
                }
            }
        }
    }
    EXPECT_EQ(iDiffering, 0) << "of " << iCases;
}

TEST_F(RefusedStartTest, ChoiceOfALaterStartOutlivesTheRefusalOfAnEarlierOne)
{
    for (const bool bLaterRefused : {false, true})
    {
        NewPlayback();
        Set(Kind::Device, 12);
        pPlayback->StartPlayback();
        RunAll();
        const std::string strBefore = ChoiceText();

        // Both are chosen before either reaches the platform.
        for (int32_t i = 0; i < (bLaterRefused ? 4 : 2); ++i)
        {
            platform.FailNext("ZORVA_StartPlaybackByTimeEx", Refusal);
        }
        Set(Kind::Device, 22);
        pPlayback->StartPlayback();
        Set(Kind::Device, 31);
        pPlayback->StartPlayback();
        const std::string strLater = ChoiceText();
        RunAll();
        EXPECT_EQ(ChoiceText(), bLaterRefused ? strBefore : strLater) << bLaterRefused;
        EXPECT_NE(strBefore, strLater);
    }
}

TEST_F(RefusedStartTest, QueriesAfterAStopGiveTheChoiceOfTheLastStartThatPlayed)
{
    for (const bool bStopFirst : {false, true})
    {
        NewPlayback();
        Set(Kind::Device, 12);
        pPlayback->StartPlayback();
        RunAll();
        const std::string strBefore = ChoiceText();

        Set(Kind::Device, 31);
        pPlayback->StartPlayback();
        const std::string strLater = ChoiceText();
        if (!bStopFirst)
        {
            RunAll(); // The platform takes it.
        }
        pPlayback->StopPlayback();
        RunAll();
        EXPECT_EQ(ChoiceText(), bStopFirst ? strBefore : strLater) << bStopFirst;
        EXPECT_NE(strBefore, strLater);
    }
}

TEST_F(RefusedStartTest, AnswerOfAnEarlierStartWhileALaterOneChoosesIsKeptByTheLaterOnesRefusal)
{
    const auto file = [&]
    {
        PlaybackFileParam f;
        pPlayback->GetLastPlaybackFileParam(&f);
        return f.strFileName;
    };
    const auto refuse = [&](bool bRefused)
    {
        for (int32_t i = 0; bRefused && i < 2; ++i) // The direct call and the one through the platform.
        {
            platform.FailNext("ZORVA_StartPlaybackByTimeEx", Refusal);
        }
    };
    struct Case
    {
        bool bEarlierRefused;
        bool bLaterRefused;
        const char* szPlaying;
    };
    const Case cases[] = {
        {true, true, "a"},
        {true, false, "b"},
        {false, true, "c"},
        {false, false, "b"},
    };
    for (const Case& c : cases)
    {
        NewPlayback();
        Set(Kind::Device, 12);
        pPlayback->StartPlayback();
        RunAll();
        Set(Kind::Device, 31);
        pPlayback->StartPlayback();
        Set(Kind::Device, 22);
        // The earlier start is answered while the later one, its file chosen, looks up the device.
        host.DuringNextDeviceInfo(
            [&]
            {
                refuse(c.bEarlierRefused);
                RunAll();
            });
        pPlayback->StartPlayback();
        refuse(c.bLaterRefused);
        RunAll();
        EXPECT_EQ(file(), c.szPlaying) << c.bEarlierRefused << " " << c.bLaterRefused;
    }
}

TEST_F(RefusedStartTest, AnswerOfTheStartBeforeNarrowsTheFileThatTheRefusalPutsBack)
{
    host.SetVideoConfig({}); // Through the platform, which answers with what the device holds.
    platform.Service<StandIn::CRecordings>().Add({ChannelId, RecordSource::Device, Utc(T + 10), Utc(T + 14)});
    enum class Later
    {
        None,
        RefusedAfter,         ///< Chosen before the first reaches the platform, refused after it.
        RefusedWhileChoosing, ///< The first is answered while the later one chooses; the later one is refused.
    };
    for (const Later enumLater : {Later::None, Later::RefusedAfter, Later::RefusedWhileChoosing})
    {
        NewPlayback();
        Set(Kind::Device, 12);
        pPlayback->StartPlayback();
        if (enumLater == Later::RefusedAfter)
        {
            platform.OnNextCall("ZORVA_StartPlaybackByTimeEx",
                                [](const StandIn::CCall&, const auto& proceed) { return proceed(); });
            platform.FailNext("ZORVA_StartPlaybackByTimeEx", Refusal);
        }
        if (enumLater != Later::None)
        {
            Set(Kind::Device, 22);
            if (enumLater == Later::RefusedWhileChoosing)
            {
                // Its file chosen, the later start looks up the device.
                host.DuringNextDeviceInfo(
                    [&]
                    {
                        RunAll();
                        platform.FailNext("ZORVA_StartPlaybackByTimeEx", Refusal);
                    });
            }
            pPlayback->StartPlayback();
        }
        RunAll();
        PlaybackSeekParam struSeek{T + 13, 0, 1, 0, 0};
        pPlayback->SeekPlayback(struSeek);
        EXPECT_EQ(std::pair(struSeek.tBeginTime, struSeek.tEndTime), (std::pair<int64_t, int64_t>(1, 2)))
            << static_cast<int>(enumLater);
    }
}

TEST_F(RefusedStartTest, RangeAnsweredWithARefusalNarrowsNothing)
{
    host.SetVideoConfig({}); // Through the platform.
    // The device answers the start of the file that plays again with a narrower range, and takes it or refuses it.
    for (const bool bRefused : {true, false})
    {
        NewPlayback();
        Set(Kind::Device, 12);
        pPlayback->StartPlayback();
        RunAll();
        TakeEvents();
        platform.OnNextCall("ZORVA_StartPlaybackByTimeEx",
                            [&](const StandIn::CCall& call, const auto& proceed)
                            {
                                const int32_t iResult = bRefused ? 0 : proceed();
                                auto* pAnswer = call.Pointer<PlaybackStartAnswer*>(3);
                                pAnswer->tBeginTime = Utc(T + 13);
                                pAnswer->tEndTime = Utc(T + 15);
                                pAnswer->iCode = bRefused ? 20432 : 0;
                                return iResult;
                            });
        pPlayback->StartPlayback();
        RunAll();
        EXPECT_EQ(TakeEvents().at(0), Event(PlaybackEvent::StartedByTime, bRefused ? 20432 : 0)) << bRefused;
        PlaybackSeekParam struSeek{T + 14, 0, 1, 0, 0};
        pPlayback->SeekPlayback(struSeek);
        const std::pair<int64_t, int64_t> struSent(struSeek.tBeginTime, struSeek.tEndTime);
        const std::pair<int64_t, int64_t> struDue = bRefused ? std::pair(2, 21) : std::pair(1, 2);
        EXPECT_EQ(struSent, struDue) << bRefused;
    }
}

TEST_F(RefusedStartTest, EndOfRenderingOfTheOldStreamDuringAnAnsweredStartEndsNothing)
{
    Set(Kind::Center, 31);
    pPlayback->StartPlayback();
    Play();
    runtime.AdvanceClock(1000); // To the end of its data.
    TakeEvents();
    Set(Kind::Center, 21);
    platform.DuringNext("ZORVA_StartPlaybackByTimeEx", [&] { runtime.AdvanceClock(1000); });
    pPlayback->StartPlayback();
    RunAll();
    EXPECT_THAT(TakeEvents(),
                ElementsAre(Event(PlaybackEvent::StartedByTime, 0), Event(PlaybackEvent::StreamStarted, 0)))
        << "the old stream ended in the call";
    runtime.AdvanceClock(60000);
    EXPECT_THAT(TakeEvents(), ElementsAre(Event(PlaybackEvent::StartedByTime, 0),
                                          Event(PlaybackEvent::StreamStarted, 0), Event(PlaybackEvent::RenderOver, 0)))
        << "the new one plays to its end";
}

TEST_F(RefusedStartTest, EndOfRenderingDuringAStartsCallIsDecidedAsThePushItself)
{
    constexpr int32_t RenderOver = 163;
    constexpr char Line[] = "kelvane STATE_PLAYBACK_RENDER_OVER";
    const auto decided = [&]
    {
        const std::vector<StandIn::LogLine> vecLog = runtime.Log();
        return std::count_if(vecLog.begin(), vecLog.end(),
                             [&](const StandIn::LogLine& struLine)
                             {
                                 return struLine.iLevel == LogLevel::Info && struLine.strText == Line &&
                                        struLine.strLabel == "Kelvane::CPlayback::NotifyLoginState";
                             });
    };
    for (const bool bRefused : {false, true})
    {
        NewPlayback();
        Set(Kind::Center, 31);
        pPlayback->StartPlayback();
        Play();
        TakeEvents();
        const auto iBefore = decided();

        // Either way the push finds the stream that plays in its last range. The refused start chose another.
        Set(Kind::Center, bRefused ? 21 : 31);
        platform.OnNextCall("ZORVA_StartPlaybackByTimeEx",
                            [&](const StandIn::CCall&, const auto& proceed)
                            {
                                Push(RenderOver);
                                Push(RenderOver);
                                return bRefused ? Refusal : proceed();
                            });
        pPlayback->StartPlayback();
        RunAll();
        EXPECT_EQ(decided(), iBefore + 2) << bRefused;
        const std::vector<Event> vecExpected =
            bRefused ? std::vector<Event>{{3, 0}, {3, 0}, {5, Refusal}} : std::vector<Event>{{5, 0}, {10, 0}};
        EXPECT_EQ(TakeEvents(), vecExpected) << bRefused;
    }
}

TEST_F(RefusedStartTest, EndOfRenderingWhileStartsWaitIsDecidedOnceTheLastIsAnswered)
{
    constexpr int32_t RenderOver = 163;
    constexpr int32_t Ended = PlaybackEvent::RenderOver;
    constexpr int32_t Started = PlaybackEvent::StartedByTime;
    constexpr int32_t StreamBegan = PlaybackEvent::StreamStarted;
    constexpr int32_t Stopped = PlaybackEvent::Stopped;
    // How each push was decided, by the texts it logs: "kelvane STATE_PLAYBACK_RENDER_OVER" and "file not is end".
    const auto decisions = [&]
    {
        std::pair<int32_t, int32_t> struCounts;
        for (const StandIn::LogLine& struLine : runtime.Log())
        {
            if (struLine.strLabel == "Kelvane::CPlayback::NotifyLoginState")
            {
                struCounts.first += struLine.strText == "kelvane STATE_PLAYBACK_RENDER_OVER";
                struCounts.second += struLine.strText == "file not is end";
            }
        }
        return struCounts;
    };

    enum class When
    {
        WhileChoosing,          ///< While the host's start chooses what to play, before it is queued.
        BeforeTheTasks,         ///< While the host's starts wait in the queue.
        BeforeTheTasksThenStop, ///< The same, and the host stops before they run.
        InTheFirstCall,         ///< Inside the platform call of the first start.
        InTheContinuation,      ///< No host start: inside the call that moves on to the next range.
    };
    struct Case
    {
        const char* szName;
        When enumWhen;
        std::vector<bool> vecRefused; ///< The host's starts, the first of range a and the second of range b.
        std::pair<int32_t, int32_t> struDecisions;
        std::vector<Event> vecEvents;
    };
    const Case cases[] = {
        {"no start", When::BeforeTheTasks, {}, {1, 0}, {{Ended, 0}}},
        {"in the call, taken", When::InTheFirstCall, {false}, {0, 1}, {{Started, 0}, {StreamBegan, 0}}},
        {"in the call, refused", When::InTheFirstCall, {true}, {1, 0}, {{Ended, 0}, {Started, Refusal}}},
        {"while choosing, taken", When::WhileChoosing, {false}, {0, 1}, {{Started, 0}, {StreamBegan, 0}}},
        {"while choosing, refused", When::WhileChoosing, {true}, {1, 0}, {{Ended, 0}, {Started, Refusal}}},
        {"queued, taken", When::BeforeTheTasks, {false}, {0, 1}, {{Started, 0}, {StreamBegan, 0}}},
        {"queued, refused", When::BeforeTheTasks, {true}, {1, 0}, {{Ended, 0}, {Started, Refusal}}},
        {"queued, overtaken by a stop",
         When::BeforeTheTasksThenStop,
         {false},
         {1, 0},
         {{Stopped, 0}, {Ended, 0}, {Started, ResultCode::Refused}}},
        {"two queued, both refused",
         When::BeforeTheTasks,
         {true, true},
         {1, 0},
         {{Started, Refusal}, {Ended, 0}, {Started, Refusal}}},
        {"two queued, the first taken",
         When::BeforeTheTasks,
         {false, true},
         {0, 1},
         {{Started, 0}, {Started, Refusal}, {StreamBegan, 0}}},
        {"two queued, the second taken",
         When::BeforeTheTasks,
         {true, false},
         {0, 1},
         {{Started, Refusal}, {Started, 0}, {StreamBegan, 0}}},
        {"continuation, taken", When::InTheContinuation, {false}, {0, 1}, {{Started, 0}, {StreamBegan, 0}}},
        // The platform refused what follows, so what played is the last that plays.
        {"continuation, refused", When::InTheContinuation, {true}, {1, 0}, {{Ended, 0}, {Started, Refusal}}},
    };
    for (const Case& c : cases)
    {
        NewPlayback();
        const bool bContinuation = c.enumWhen == When::InTheContinuation;
        // Late in the last range, its end of data handled; or early in the first, which is to move on to the next.
        Set(Kind::Center, bContinuation ? 12 : 31);
        pPlayback->StartPlayback();
        Play();
        if (!bContinuation)
        {
            runtime.AdvanceClock(1000);
        }
        TakeEvents();
        const std::pair<int32_t, int32_t> struBefore = decisions();

        bool bAnswered = false;
        const auto answer = [&](bool bRefused, bool bPush)
        {
            return [&, bRefused, bPush](const StandIn::CCall&, const auto& proceed)
            {
                bAnswered = true;
                if (bPush)
                {
                    Push(RenderOver);
                }
                return bRefused ? Refusal : proceed();
            };
        };
        if (bContinuation)
        {
            platform.OnNextCall("ZORVA_ContinuePlaybackByTime", answer(c.vecRefused[0], true));
            while (!bAnswered) // To the end of range a's data, and no further.
            {
                runtime.AdvanceClock(StandIn::CStreams::TickMs);
            }
        }
        else
        {
            for (size_t i = 0; i < c.vecRefused.size(); ++i)
            {
                Set(Kind::Center, i == 0 ? 12 : 21);
                if (c.enumWhen == When::WhileChoosing)
                {
                    host.DuringNextDeviceInfo([&] { Push(RenderOver); });
                }
                if (c.enumWhen != When::BeforeTheTasksThenStop) // That start never reaches the platform.
                {
                    platform.OnNextCall("ZORVA_StartPlaybackByTimeEx",
                                        answer(c.vecRefused[i], i == 0 && c.enumWhen == When::InTheFirstCall));
                }
                pPlayback->StartPlayback();
            }
            if (c.enumWhen == When::BeforeTheTasks || c.enumWhen == When::BeforeTheTasksThenStop)
            {
                Push(RenderOver);
            }
            if (c.enumWhen == When::BeforeTheTasksThenStop)
            {
                pPlayback->StopPlayback();
            }
        }
        RunAll();
        const std::pair<int32_t, int32_t> struAfter = decisions();
        EXPECT_EQ(std::pair(struAfter.first - struBefore.first, struAfter.second - struBefore.second), c.struDecisions)
            << c.szName;
        EXPECT_EQ(TakeEvents(), c.vecEvents) << c.szName;
    }
}

TEST_F(RefusedStartTest, EndOfRenderingBeforeAStopIsDecidedOnWhatPlayedNotOnAStartTheStopOvertook)
{
    constexpr int32_t RenderOver = 163;
    struct Case
    {
        int64_t tPlaying; ///< Late in the last range, or in the middle one with more to follow.
        int64_t tStart;   ///< What the overtaken start chose: another range.
        std::vector<Event> vecEvents;
    };
    const Case cases[] = {
        {31, 12, {{PlaybackEvent::Stopped, 0}, {PlaybackEvent::RenderOver, 0}}},
        {21, 31, {{PlaybackEvent::Stopped, 0}}},
    };
    for (const Case& c : cases)
    {
        NewPlayback();
        Set(Kind::Center, c.tPlaying);
        pPlayback->StartPlayback();
        Play();
        runtime.AdvanceClock(1000);
        TakeEvents();
        Set(Kind::Center, c.tStart);
        pPlayback->StartPlayback(); // Still queued when the stop comes.
        Push(RenderOver);
        pPlayback->StopPlayback();
        RunAll();
        std::vector<Event> vecExpected = c.vecEvents;
        vecExpected.emplace_back(PlaybackEvent::StartedByTime, ResultCode::Refused);
        EXPECT_EQ(TakeEvents(), vecExpected) << c.tPlaying << " then " << c.tStart;
    }
}

TEST_F(RefusedStartTest, RefusedContinuationEndsThePlaybackOnWhatPlayed)
{
    constexpr int32_t RenderOver = 163;
    constexpr int32_t Started = PlaybackEvent::StartedByTime;
    constexpr int32_t Ended = PlaybackEvent::RenderOver;
    enum class Host
    {
        Nothing,
        StartRefused,             ///< A host's start of range or file c during the continuation's call, refused too.
        StartTaken,               ///< The same, taken.
        StartRefusedWhileLooking, ///< The host's start, refused, while the continuation looks up the device.
        StartTakenWhileLooking,
        EndOfRenderingWhileLooking, ///< An end of rendering of what plays, meanwhile.
    };
    constexpr const char* HostNames[] = {"nothing more",
                                         "a host's start refused in the call",
                                         "a host's start taken in the call",
                                         "a host's start refused while it looks up the device",
                                         "a host's start taken while it looks up the device",
                                         "an end of rendering while it looks up the device"};
    struct Case
    {
        Kind enumKind;
        bool bEvery; ///< Every continuation refused, or only the first.
        Host enumHost;
        std::vector<Event> vecEvents;
        std::pair<uint32_t, uint32_t> struPlaying; ///< What the playback says it plays at the end.
    };
    const std::vector<Event> ended = {{Started, Refusal}, {Ended, 0}};
    const std::vector<Event> bothRefused = {{Started, Refusal}, {Started, Refusal}, {Ended, 0}};
    const std::vector<Event> hostTaken = {
        {Started, Refusal}, {Started, 0}, {PlaybackEvent::StreamStarted, 0}, {Ended, 0}};
    const std::vector<Event> endedTwice = {{Ended, 0}, {Started, Refusal}, {Ended, 0}};
    // The host's start is queued before the continuation, which posts once it has looked up the device, and then
    // finds the stream that it was to go on from replaced: it calls nothing.
    const std::vector<Event> hostTakenFirst = {
        {Started, 0}, {Started, ResultCode::Refused}, {PlaybackEvent::StreamStarted, 0}, {Ended, 0}};
    std::vector<Case> vecCases;
    for (const Kind enumKind : {Kind::Center, Kind::Device})
    {
        // Once c has played: in central storage past the last range, on the device still at c.
        const std::pair<uint32_t, uint32_t> struLast =
            enumKind == Kind::Center ? std::pair(UINT32_MAX, UINT32_MAX) : std::pair<uint32_t, uint32_t>(2, 0);
        for (const bool bEvery : {false, true})
        {
            vecCases.push_back({enumKind, bEvery, Host::Nothing, ended, {0, 0}});
            vecCases.push_back({enumKind, bEvery, Host::StartRefused, bothRefused, {0, 0}});
            vecCases.push_back({enumKind, bEvery, Host::StartTaken, hostTaken, struLast});
            vecCases.push_back({enumKind, bEvery, Host::StartRefusedWhileLooking, bothRefused, {0, 0}});
            vecCases.push_back({enumKind, bEvery, Host::StartTakenWhileLooking, hostTakenFirst, struLast});
            vecCases.push_back({enumKind, bEvery, Host::EndOfRenderingWhileLooking, endedTwice, {0, 0}});
        }
    }
    for (const Case& c : vecCases)
    {
        const std::string strName = std::string(NameOf(c.enumKind)) + (c.bEvery ? ", every" : ", the first") +
                                    " refused, " + HostNames[static_cast<int>(c.enumHost)];
        NewPlayback();
        const auto hostStart = [&]
        {
            // The device is asked directly first, then through the platform.
            const bool bRefused = c.enumHost == Host::StartRefused || c.enumHost == Host::StartRefusedWhileLooking;
            for (int32_t i = 0; bRefused && i < (c.enumKind == Kind::Device ? 2 : 1); ++i)
            {
                platform.FailNext("ZORVA_StartPlaybackByTimeEx", Refusal);
            }
            Set(c.enumKind, 31);
            pPlayback->StartPlayback();
        };
        int32_t iContinuations = 0;
        platform.OnCall(StandIn::CPlatform::AnyCall,
                        [&](const StandIn::CCall& call, const StandIn::CPlatform::Proceed& proceed)
                        {
                            if (call.Name().rfind("ZORVA_ContinuePlayback", 0) != 0)
                            {
                                return proceed();
                            }
                            const bool bFirst = iContinuations++ == 0;
                            if (bFirst && (c.enumHost == Host::StartRefused || c.enumHost == Host::StartTaken))
                            {
                                hostStart();
                            }
                            return bFirst || c.bEvery ? Refusal : proceed();
                        });
        Set(c.enumKind, 12);
        pPlayback->StartPlayback();
        RunAll();
        TakeEvents();
        if (c.enumHost == Host::EndOfRenderingWhileLooking)
        {
            host.DuringNextDeviceInfo([&] { Push(RenderOver); });
        }
        else if (c.enumHost == Host::StartRefusedWhileLooking || c.enumHost == Host::StartTakenWhileLooking)
        {
            host.DuringNextDeviceInfo(hostStart);
        }
        for (int32_t i = 0; i < 60; ++i)
        {
            Play();
        }
        EXPECT_EQ(iContinuations, c.enumHost == Host::StartTakenWhileLooking ? 0 : 1) << strName;
        EXPECT_EQ(TakeEvents(), c.vecEvents) << strName;
        uint32_t iFileIndex = 99;
        uint32_t iSetIndex = 99;
        pPlayback->GetPlaybackFileIndex(&iFileIndex, &iSetIndex);
        EXPECT_EQ(std::pair(iFileIndex, iSetIndex), c.struPlaying) << strName;
        platform.OnCall(StandIn::CPlatform::AnyCall, {});
    }
}

TEST_F(RefusedStartTest, StartThatFindsNothingToPlayLeavesWhatPlaysTheLast)
{
    platform.OnCall(StandIn::CPlatform::AnyCall,
                    [&](const StandIn::CCall& call, const StandIn::CPlatform::Proceed& proceed)
                    { return call.Name().rfind("ZORVA_ContinuePlayback", 0) == 0 ? Refusal : proceed(); });
    for (const auto& [enumKind, bByFile] :
         {std::pair(Kind::Center, false), std::pair(Kind::Device, false), std::pair(Kind::Center, true)})
    {
        NewPlayback();
        Set(enumKind, 12);
        pPlayback->StartPlayback();
        std::vector<Event> vecEvents;
        bool bStarted = false;
        for (int32_t i = 0; i < 60; ++i)
        {
            Play();
            for (const Event& struEvent : TakeEvents())
            {
                vecEvents.push_back(struEvent);
            }
            // Once moving on has been refused, the host asks for a time that nothing covers, or for a file of a
            // record source that cannot be played.
            if (!bStarted && !vecEvents.empty() && vecEvents.back() == Event(PlaybackEvent::StartedByTime, Refusal))
            {
                bStarted = true;
                Set(enumKind, 18);
                if (bByFile)
                {
                    pPlayback->SetStreamParamByFile(ChannelId, DisplayValue, PlaybackFileParam());
                }
                EXPECT_EQ(pPlayback->StartPlayback(), ResultCode::Refused) << NameOf(enumKind) << bByFile;
            }
        }
        EXPECT_EQ(vecEvents, (std::vector<Event>{{PlaybackEvent::StartedByTime, 0},
                                                 {PlaybackEvent::StreamStarted, 0},
                                                 {PlaybackEvent::StartedByTime, Refusal},
                                                 {PlaybackEvent::RenderOver, 0}}))
            << NameOf(enumKind) << bByFile;
    }
    platform.OnCall(StandIn::CPlatform::AnyCall, {});
}

TEST_F(RefusedStartTest, StartRefusedWhileAMoveOnLooksUpTheDeviceLeavesWhatThatMovesTo)
{
    // Each second: the events without the host's refusal, and what the playback says it plays.
    const auto play = [&](Kind enumKind, bool bHostStart)
    {
        NewPlayback();
        Set(enumKind, 12);
        pPlayback->StartPlayback();
        RunAll();
        if (bHostStart)
        {
            host.DuringNextDeviceInfo(
                [&]
                {
                    for (int32_t i = 0; i < (enumKind == Kind::Device ? 2 : 1); ++i)
                    {
                        platform.FailNext("ZORVA_StartPlaybackByTimeEx", Refusal);
                    }
                    Set(enumKind, 31);
                    pPlayback->StartPlayback();
                });
        }
        Lines vecSeconds;
        for (int32_t i = 0; i < 60; ++i)
        {
            Play();
            std::vector<Event> vecEvents = TakeEvents();
            const auto itRefusal =
                std::find(vecEvents.begin(), vecEvents.end(), Event(PlaybackEvent::StartedByTime, Refusal));
            if (bHostStart && itRefusal != vecEvents.end())
            {
                vecEvents.erase(itRefusal);
                bHostStart = false;
            }
            std::string strSecond = ChoiceText();
            for (const Event& struEvent : vecEvents)
            {
                strSecond += Text("", struEvent.first, struEvent.second);
            }
            vecSeconds.push_back(strSecond);
        }
        return vecSeconds;
    };
    for (const Kind enumKind : {Kind::Center, Kind::Device})
    {
        EXPECT_EQ(play(enumKind, true), play(enumKind, false)) << NameOf(enumKind);

        // Taken, a start of a before daylight saving begins keeps its own flag, not that of the move to b.
        const Dorvik::MultiTimeZoneInfo struZone =
            StandIn::MakeTimeZone(ZoneSeconds / 60, Utc(T + 18) - 3600, Utc(T + 100000));
        host.SetTimeZone(struZone);
        struDevice.struTimeZone = struZone;
        host.SetDevice(struDevice);
        NewPlayback();
        Set(enumKind, 12);
        pPlayback->StartPlayback();
        RunAll();
        bool bStarted = false;
        host.DuringNextDeviceInfo(
            [&]
            {
                Set(enumKind, 13);
                pPlayback->StartPlayback();
                bStarted = true;
            });
        for (int32_t i = 0; i < 60 && !bStarted; ++i)
        {
            Play();
        }
        RunAll();
        const Choice c = ReadChoice();
        EXPECT_EQ(Text(c.iFileIndex, c.iSetIndex, c.bDst), Text(0, 0, 0)) << NameOf(enumKind);
        EXPECT_EQ(pPlayback->IsTimeInDst(T + 20), 1);
    }
}

TEST_F(RefusedStartTest, StartThatRunsOutOfMemoryLeavesTheNextToPlayToItsEnd)
{
#ifdef KELVANE_OWN_ALLOCATOR
    GTEST_SKIP() << "the library's allocations cannot be made to fail here";
#else
    struct Case
    {
        Kind enumKind;
        Event struStarted; ///< Each start that the next start makes: itself and its continuations.
        int32_t iStarts;
        /// The start is made over a stream by time that plays, which then plays on to its end with no further start.
        bool bOverStream = false;
    };
    const Case cases[] = {
        {Kind::Center, {PlaybackEvent::StartedByTime, 0}, 3},
        {Kind::Device, {PlaybackEvent::StartedByTime, 0}, 3},
        {Kind::File, {PlaybackEvent::StartedByFile, 0}, 1},
        {Kind::Local, {PlaybackEvent::StartedLocalFile, 0}, 1},
        {Kind::Local, {PlaybackEvent::StartedByTime, 0}, 2, true},
    };
    for (const Case& c : cases)
    {
        int32_t iFailures = 0;
        for (int64_t nStep = 0;; ++nStep)
        {
            NewPlayback();
            std::string strChoice;
            if (c.bOverStream)
            {
                Set(Kind::Device, 12);
                pPlayback->StartPlayback();
                Play();
                strChoice = ChoiceText();
            }
            Set(c.enumKind, 12);
            if (!RunsOutOfMemory(nStep, [&] { pPlayback->StartPlayback(); }))
            {
                break;
            }
            ++iFailures;
            RunAll();
            TakeEvents();
            // The next start plays to its end, moving on where it does, and ends once. Over a stream, a start that
            // failed only once it was posted (in its log line) has replaced that stream, and nothing moves on.
            const bool bReplaced = c.bOverStream && !platform.Calls("ZORVA_StartPlaybackByLocalFileEx").empty();
            if (c.bOverStream && !bReplaced)
            {
                EXPECT_EQ(ChoiceText(), strChoice) << "allocation " << nStep; // What plays, as it was.
            }
            if (!c.bOverStream)
            {
                pPlayback->StartPlayback();
            }
            for (int32_t i = 0; i < 60; ++i)
            {
                Play();
            }
            const std::vector<Event> vecEvents = TakeEvents();
            EXPECT_EQ(std::count(vecEvents.begin(), vecEvents.end(), c.struStarted), bReplaced ? 0 : c.iStarts)
                << NameOf(c.enumKind) << ", allocation " << nStep;
            EXPECT_EQ(std::count(vecEvents.begin(), vecEvents.end(), Event(PlaybackEvent::RenderOver, 0)), 1)
                << NameOf(c.enumKind) << ", allocation " << nStep;
        }
        EXPECT_GT(iFailures, c.enumKind == Kind::Local ? 2 : 10) << NameOf(c.enumKind);
    }
#endif
}

TEST_F(RefusedStartTest, StartThatRunsOutOfMemoryLeavesWhatPlaysAsItWas)
{
#ifdef KELVANE_OWN_ALLOCATOR
    GTEST_SKIP() << "the library's allocations cannot be made to fail here";
#else
    for (const Kind enumKind : {Kind::Center, Kind::Device, Kind::File})
    {
        int32_t iFailures = 0;
        for (int64_t nStep = 0;; ++nStep)
        {
            NewPlayback();
            Set(enumKind, 12);
            pPlayback->StartPlayback();
            TakeEvents();
            const std::string strBefore = ChoiceText();
            Set(enumKind, 22);
            if (!RunsOutOfMemory(nStep, [&] { pPlayback->StartPlayback(); }))
            {
                break;
            }
            ++iFailures;
            const std::string strAfter = ChoiceText();
            // Unless the start had been posted when memory ran out.
            const std::vector<Event> vecEvents = TakeEvents();
            if (std::count(vecEvents.begin(), vecEvents.end(), Event(PlaybackEvent::StartedByTime, 0)) == 0 &&
                std::count(vecEvents.begin(), vecEvents.end(), Event(PlaybackEvent::StartedByFile, 0)) == 0)
            {
                EXPECT_EQ(strAfter, strBefore) << NameOf(enumKind) << ", allocation " << nStep;
            }
        }
        EXPECT_GT(iFailures, 10) << NameOf(enumKind);
    }
#endif
}

} // namespace
} // namespace Kelvane::Testing
