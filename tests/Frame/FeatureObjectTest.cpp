// The frame's rules, shown on a feature that consists of nothing else.

#include "Support/Recorder.h"
#include "Support/WorldTest.h"

#include "Frame/FeatureDelegate.h"
#include "Frame/FeatureObject.h"

#include <future>
#include <thread>

namespace Kelvane::Testing
{
namespace
{

class IProbeObserver
{
public:
    struct Param
    {
        int32_t iValue = 0;
    };
    virtual void Notify(const Param& struParam) = 0;
};

class IProbe
{
public:
    virtual ~IProbe() = default;
    virtual int32_t GetObjectId() = 0;
    virtual bool RegisterObserver(IProbeObserver* pObserver) = 0;
    virtual bool UnRegisterObserver(IProbeObserver* pObserver) = 0;
    /// Runs the action, then notifies and posts, both kinds of task.
    virtual void Call(const std::function<void()>& action) = 0;
};

// Each public method forwards to one way of deferring work in the base: Send queues a notification
// for the loop, Query a pool task that Drop discards, and Change a pool task that survives Drop.
class CProbe final : public CPostingObject<CProbe, IProbeObserver>
{
public:
    using Action = std::function<void()>;

    explicit CProbe(int32_t iObjectHandle) : CPostingObject("CProbe", iObjectHandle) {}
    void UnInit() {}

    void Send(int32_t iValue) { AddToMessageLoopForUI({iValue}); }
    void Query(const Action& action) { PostToPool(&CProbe::Do, action); }
    void Change(const Action& action) { PostLastingToPool(&CProbe::Do, action); }
    void Drop() { m_taskQueue.Drop(); }
    // The action runs at once on the caller's thread and may destroy the delegate, so the three
    // statements after it depend on the object outliving this call.
    void Call(const Action& action)
    {
        action();
        Send(m_iObjectHandle);
        Query(action);
        Change(action);
    }

    using CPostingObject::UserPointer;
    using CPostingObject::WithLiveObject;

private:
    void Do(const Action& action) { action(); }
};

class CProbeDelegate final : public CFeatureDelegate<IProbe, CProbe>
{
public:
    explicit CProbeDelegate(int32_t iObjectHandle) : CFeatureDelegate(iObjectHandle) {}
    // UnInit runs here, before the base destructor starts, so a pFacade.reset() has finished the
    // teardown when it returns.
    ~CProbeDelegate() override { UnInit(); }
    void Call(const std::function<void()>& action) override { m_pObject->Call(action); }
    // Naming operator-> explicitly yields the shared pointer itself instead of a member access, so
    // tests can take weak pointers and raw addresses from it.
    boost::shared_ptr<CProbe> Object() const { return m_pObject.operator->(); }
};

class FeatureObjectTest : public WorldTest
{
protected:
    explicit FeatureObjectTest(StandIn::Mode enumMode = StandIn::Mode::Stepped) : WorldTest(enumMode)
    {
        pFacade->RegisterObserver(&recorder);
    }

    // The name is copied into the action, which may run long after the argument is gone; vecDone
    // then shows which tasks ran and in what order.
    CProbe::Action Note(const std::string& strName)
    {
        return [this, strName] { vecDone.push_back(strName); };
    }

    // Members are destroyed in reverse order, so the delegate goes first while the recorder and
    // vecDone that its observers and tasks refer to still exist.
    CRecorder<IProbeObserver> recorder;
    std::vector<std::string> vecDone;
    std::unique_ptr<CProbeDelegate> pFacade = std::make_unique<CProbeDelegate>(1234);
    // Does not own the object: after pFacade.reset() it may be used only while something else,
    // such as a running task, holds the object.
    CProbe& probe = *pFacade->Object();
};

TEST_F(FeatureObjectTest, ObserversAreCalledOnTheLoopNewestFirstAndOnceEach)
{
    CRecorder<IProbeObserver> second;
    CRecorder<IProbeObserver> removed;
    recorder.onNotify = [&](const auto&) { vecDone.emplace_back("first"); };
    second.onNotify = [&](const auto&) { vecDone.emplace_back("second"); };
    EXPECT_FALSE(pFacade->RegisterObserver(nullptr));
    EXPECT_TRUE(pFacade->RegisterObserver(&second));
    EXPECT_TRUE(pFacade->RegisterObserver(&removed));
    // The fixture has already registered this recorder. A repeat succeeds but neither adds a
    // second entry nor moves it to the front, or the order below would differ.
    EXPECT_TRUE(pFacade->RegisterObserver(&recorder));
    EXPECT_TRUE(pFacade->UnRegisterObserver(&removed));
    // Removing an observer that is no longer listed also reports success.
    EXPECT_TRUE(pFacade->UnRegisterObserver(&removed));

    // Send only queues; vecDone stays empty until the loop runs.
    probe.Send(5);
    EXPECT_THAT(vecDone, IsEmpty());
    host.Loop().RunUntilIdle();
    EXPECT_THAT(vecDone, ElementsAre("second", "first"));
    EXPECT_THAT(recorder.Each(&IProbeObserver::Param::iValue), ElementsAre(5));
    EXPECT_THAT(removed.All(), IsEmpty());
}

TEST_F(FeatureObjectTest, NothingBeginsAfterDestroyThoughARunningTaskHoldsTheObject)
{
    probe.Query(
        [&]
        {
            // Destroys the delegate from inside a pool task. The running task still holds the
            // object, so probe stays usable for the Send that follows, and RunAll then gives the
            // four later messages and tasks their chance to begin.
            pFacade.reset();
            probe.Send(2);
            RunAll();
        });
    probe.Query(Note("query"));
    probe.Change(Note("change"));
    probe.Send(1);
    const boost::weak_ptr<CProbe> pWeak = pFacade->Object();

    // Runs just the first task. The object is released when that task ends, which is why the weak
    // pointer has expired afterwards.
    host.Pool().RunOne();
    EXPECT_THAT(vecDone, IsEmpty());
    EXPECT_THAT(recorder.All(), IsEmpty());
    EXPECT_TRUE(pWeak.expired());
}

TEST_F(FeatureObjectTest, ObserverMayDestroyTheObjectAndIsTheLastOneCalled)
{
    CRecorder<IProbeObserver> destroyer;
    destroyer.onNotify = [&](const auto&) { pFacade.reset(); };
    // Registered after the fixture's recorder and therefore called before it; once the delegate is
    // gone, the recorder's turn does not come.
    pFacade->RegisterObserver(&destroyer);
    probe.Send(1);
    RunAll();
    EXPECT_EQ(destroyer.All().size(), 1U);
    EXPECT_THAT(recorder.All(), IsEmpty());
}

TEST_F(FeatureObjectTest, CallOutlivesADestroyOnItsWayAndThenPostsNothing)
{
    // The reset happens in the middle of CProbe::Call, whose Send, Query and Change still execute
    // but must leave both queues empty.
    pFacade->Call([&] { pFacade.reset(); });
    EXPECT_EQ(host.Loop().Size() + host.Pool().Size(), 0U);
}

TEST_F(FeatureObjectTest, DropSparesLastingTasksLaterTasksAndOtherObjects)
{
    CProbeDelegate other(4);
    other.Object()->Query(Note("other"));
    probe.Query(Note("old query"));
    probe.Change(Note("change"));
    // Three tasks wait here: "other", "old query" and "change". Only "old query" is discarded, and
    // a query posted afterwards runs as usual.
    probe.Drop();
    probe.Query(Note("new query"));
    RunAll();
    EXPECT_THAT(vecDone, ElementsAre("other", "change", "new query"));

    // With no lasting task waiting, the pool itself is asked to discard.
    other.Object()->Query(Note("other"));
    probe.Query(Note("old query"));
    // A pool key is the class name followed by the object handle, so discarding by key leaves the
    // tasks of another object alone.
    EXPECT_THAT(host.Pool().Keys(), ElementsAre("CProbe4", "CProbe1234"));
    probe.Drop();
    EXPECT_THAT(host.Pool().Keys(), ElementsAre("CProbe4"));
}

TEST_F(FeatureObjectTest, CallbackHoldsItsObjectAndALateOneFindsNothing)
{
    void* pUser = probe.UserPointer();
    const boost::weak_ptr<CProbe> pWeak = pFacade->Object();
    CProbe::WithLiveObject(pUser,
                           [&](CProbe& found)
                           {
                               // The callback itself keeps the object alive, so GetObjectId still
                               // answers 1234 after the delegate is gone. The nested lookup fails
                               // even though the object exists, because lookups end with the
                               // destroy and not with the release of memory.
                               pFacade.reset();
                               vecDone.push_back(std::to_string(found.GetObjectId()));
                               EXPECT_FALSE(pWeak.expired());
                               CProbe::WithLiveObject(pUser, [](CProbe&) { ADD_FAILURE(); });
                           });
    EXPECT_THAT(vecDone, ElementsAre("1234"));

    // A new object under the same handle must not be reached through the old user pointer.
    const CProbeDelegate successor(1234);
    CProbe::WithLiveObject(pUser, [](CProbe&) { ADD_FAILURE(); });
    // The plain address of a live object is not a user pointer, so it finds nothing, just like
    // null.
    CProbe::WithLiveObject(successor.Object().get(), [](CProbe&) { ADD_FAILURE(); });
    CProbe::WithLiveObject(nullptr, [](CProbe&) { ADD_FAILURE(); });
}

TEST_F(FeatureObjectTest, NoExceptionLeavesACallback)
{
    // The exception must end inside WithLiveObject; if it escaped, the test would fail before it
    // looked at the log.
    CProbe::WithLiveObject(probe.UserPointer(), [](CProbe&) { throw std::runtime_error("boom"); });
    EXPECT_TRUE(Logged(LogLevel::Error, "exception in a platform callback: boom"));
}

class ThreadedFeatureObjectTest : public FeatureObjectTest
{
protected:
    ThreadedFeatureObjectTest() : FeatureObjectTest(StandIn::Mode::Threaded) {}
};

TEST_F(ThreadedFeatureObjectTest, DestroyWaitsForAnObserverThatIsBeingCalled)
{
    void* pUser = probe.UserPointer();
    std::promise<void> entered;
    // Runs on another thread and holds the notification open until lookups stop finding the
    // object, which shows that the destroy has begun; only then does it record its end.
    recorder.onNotify = [&](const auto&)
    {
        entered.set_value();
        for (bool bFound = true; bFound; std::this_thread::yield()) // Until the destroy has begun.
        {
            bFound = false;
            CProbe::WithLiveObject(pUser, [&](CProbe&) { bFound = true; });
        }
        vecDone.emplace_back("notified");
    };
    probe.Send(1);
    // Makes sure the observer is already running, since a destroy that came first would suppress
    // the notification altogether.
    entered.get_future().wait();
    // Must block until the observer returns. Only that wait puts "notified" in vecDone before the
    // check below reads it without a lock.
    pFacade.reset();
    EXPECT_THAT(vecDone, ElementsAre("notified"));
    RunAll();
}

} // namespace
} // namespace Kelvane::Testing
