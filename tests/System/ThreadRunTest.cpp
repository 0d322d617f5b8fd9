// Random operations on all features at once, on real threads. The seed fixes what each thread draws, but not how the
// threads interleave, so a fault may take a few runs to show again.

#include "System/Seat.h"
#include "System/Watchdog.h"

#include <StandIn/Streams.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <memory>
#include <set>

namespace Kelvane::Testing
{
namespace
{

using namespace std::chrono_literals;
using StandIn::KeyOrder;

constexpr size_t DeskCount = 4;
constexpr size_t PlaybacksPerDesk = 16;

uint32_t Setting(const char* szName, uint32_t iDefault)
{
    const char* szValue = std::getenv(szName);
    return szValue != nullptr ? static_cast<uint32_t>(std::stoul(szValue)) : iDefault;
}

/// The objects that one thread uses: its playbacks, and one of each other feature.
class CDesk
{
public:
    explicit CDesk(const SeatContext& context) : m_context(context)
    {
        for (size_t i = 0; i < PlaybacksPerDesk; ++i)
        {
            Add<IPlayback, IPlaybackObserver>(m_vecPlaybacks);
        }
        Add<IRecordData, IRecordDataObserver>(m_vecServices);
        Add<IRecordAbstract, IRecordAbstractObserver>(m_vecServices);
        Add<IRecordSnapshot, IRecordSnapshotObserver>(m_vecServices);
        Add<IRecordLock, IRecordLockObserver>(m_vecServices);
        Add<IRecordTag, IRecordTagObserver>(m_vecServices);
        Add<IDownloadManager, IDownloadManagerObserver>(m_vecServices);
    }

    /// A few operations on one object in a row, so that they meet the work that they have set off.
    void Work(IRecordLock& sharedLock, IRecordTag& sharedTag)
    {
        COperator& user = m_context.user;
        ISeat& seat = user.OneIn(3) ? *m_vecServices[user.Below(m_vecServices.size())] : PickPlayback();
        for (uint32_t iLeft = 1 + user.Below(12); iLeft > 0; --iLeft)
        {
            seat.Act();
        }
        if (user.OneIn(4))
        {
            user.OneIn(2) ? user.Operate(sharedLock) : user.Operate(sharedTag);
        }
        if (user.OneIn(16))
        {
            user.ChangeHost();
        }
    }

private:
    using Seats = std::vector<std::unique_ptr<ISeat>>;

    template <class TInterface, class TObserver>
    void Add(Seats& vecSeats)
    {
        vecSeats.emplace_back(std::make_unique<CSeat<TInterface, TObserver>>(m_context))->Act();
    }

    /// Each is picked half as often as the one before it, and the order turns with time. So however fast the machine
    /// is, some playbacks are hammered while others live long enough for their timers and the ends of their files.
    ISeat& PickPlayback()
    {
        auto nIndex = static_cast<size_t>(StandIn::CRuntime::Current().Elapsed() / 200);
        while (m_context.user.OneIn(2))
        {
            ++nIndex;
        }
        return *m_vecPlaybacks[nIndex % m_vecPlaybacks.size()];
    }

    SeatContext m_context;
    Seats m_vecPlaybacks;
    Seats m_vecServices;
};

class CThreadRun final : public SystemTest
{
public:
    CThreadRun(KeyOrder enumPoolOrder, uint32_t iSeed, std::chrono::milliseconds length)
        : SystemTest(StandIn::Mode::Threaded, enumPoolOrder), m_iSeed(iSeed), m_length(length)
    {
        // Their locks would order the threads, and so hide races.
        platform.KeepCalls(false);
        runtime.KeepLog(false);
        std::filesystem::create_directory(m_pictures);
        Open(m_pSharedLock);
        Open(m_pSharedTag);
    }

    void TestBody() override
    {
        std::vector<std::thread> vecThreads;
        for (uint32_t iDesk = 0; iDesk < DeskCount; ++iDesk)
        {
            vecThreads.emplace_back([this, iDesk] { RunDesk(iDesk); });
        }

        // The goals, and not the clock, say when a slow machine has done enough.
        Supervise(m_length / 2, [] { return false; });
        Supervise(Patience, [&] { return m_tally.Unreached().empty(); });
        EXPECT_THAT(m_tally.Unreached(), IsEmpty());
        MakePlatformUnreliable();
        Supervise(m_length / 2, [] { return false; });

        m_bEnded = true;
        for (std::thread& thread : vecThreads)
        {
            thread.join();
        }
        std::printf("%s\n", m_tally.Summary().c_str());
    }

private:
    /// The first desk works on the user-interface loop, as a host usually does. The others have their own threads.
    void RunDesk(uint32_t iDesk)
    {
        const bool bOnLoop = iDesk == 0;
        const auto run = [&](const std::function<void()>& work) { bOnLoop ? RunOnLoop(work) : work(); };
        const COperator user(*this, folder, m_tally, m_iSeed * uint32_t{DeskCount} + iDesk);

        std::unique_ptr<CDesk> pDesk;
        run([&] { pDesk = std::make_unique<CDesk>(SeatContext{*this, m_mutexManager, m_tally, user, bOnLoop}); });
        while (!m_bEnded)
        {
            run([&] { pDesk->Work(*m_pSharedLock, *m_pSharedTag); });
            while (IsBehind())
            {
                std::this_thread::sleep_for(1ms);
            }
        }
        run([&] { pDesk.reset(); });
    }

    void RunOnLoop(const std::function<void()>& work)
    {
        const auto pTask = std::make_shared<std::packaged_task<void()>>(work);
        const std::future<void> done = pTask->get_future();
        host.Loop().Post([pTask] { (*pTask)(); });
        done.wait();
    }

    /// Short queues keep memory bounded, and keep a task close in time to the operations that it can race with.
    bool IsBehind()
    {
        constexpr size_t MaxWaiting = 32;
        return !m_bEnded && host.Pool().Size() + host.Loop().Size() + platform.Callbacks().Size() > MaxWaiting;
    }

    void Supervise(std::chrono::milliseconds limit, const std::function<bool()>& done)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end && !done() && !HasFailure())
        {
            std::this_thread::sleep_for(20ms);
            CountNewMappings();
            RemovePictures();
        }
    }

    /// No event tells of a mapping, so this counts only those that it happens to see.
    void CountNewMappings()
    {
        const auto setOld = std::exchange(m_setMappings, platform.Service<StandIn::CMappings>().Get());
        for (const std::string& strKey : m_setMappings)
        {
            m_tally.Count("mapped starts", setOld.count(strKey) == 0);
        }
    }

    void RemovePictures() const
    {
        std::error_code ignored;
        for (std::filesystem::directory_iterator it(m_pictures, ignored); it != end(it); it.increment(ignored))
        {
            std::filesystem::remove(it->path(), ignored);
        }
    }

    /// Some calls fail, and some take long enough before or after their effect for other threads to get in between.
    void MakePlatformUnreliable()
    {
        platform.OnCall(StandIn::CPlatform::AnyCall,
                        [pCalls = std::make_shared<std::atomic<uint32_t>>(m_iSeed)](
                            const StandIn::CCall& call, const StandIn::CPlatform::Proceed& proceed)
                        {
                            const uint32_t iCall = pCalls->fetch_add(1, std::memory_order_relaxed);
                            std::this_thread::sleep_for(iCall % 13 == 0 ? 200us : 0us);
                            const int32_t iResult = iCall % 17 == 0 ? FailCall(call, proceed) : proceed();
                            std::this_thread::sleep_for(iCall % 11 == 0 ? 200us : 0us);
                            return iResult;
                        });
    }

    const uint32_t m_iSeed;
    const std::chrono::milliseconds m_length;
    const std::filesystem::path m_pictures = std::filesystem::u8path(folder.Path(PictureFolder));
    CTally m_tally;
    std::mutex m_mutexManager;
    std::atomic<bool> m_bEnded{false};
    std::set<std::string> m_setMappings;

    // These two features may be called from any thread, so all desks also share one of each.
    Feature<IRecordLock> m_pSharedLock;
    Feature<IRecordTag> m_pSharedTag;
};

void RunThreads(KeyOrder enumPoolOrder)
{
    const uint32_t iSeed = Setting("KELVANE_SEED", 1);
    const std::chrono::seconds length(Setting("KELVANE_SECONDS", 3));
    const char* szMode =
        enumPoolOrder == KeyOrder::OneAtATime ? "one task of a key at a time" : "tasks of a key together";
    const std::string strName = "the thread run with seed " + std::to_string(iSeed) + ", the pool running " + szMode;
    std::printf("%s\n", strName.c_str());
    std::fflush(stdout);

    const CWatchdog watchdog(strName, length + 2 * Patience);
    CThreadRun(enumPoolOrder, iSeed, length).TestBody();
}

TEST(ThreadRunTest, HoldsWhenThePoolRunsOneTaskOfAKeyAtATime)
{
    RunThreads(KeyOrder::OneAtATime);
}

TEST(ThreadRunTest, HoldsWhenThePoolRunsTasksOfAKeyTogether)
{
    RunThreads(KeyOrder::Concurrent);
}

} // namespace
} // namespace Kelvane::Testing
