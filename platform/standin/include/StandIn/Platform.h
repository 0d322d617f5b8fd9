#pragma once

// Steers the stand-in for the platform client library: what it was asked, and how it answers.

#include <StandIn/Call.h>
#include <StandIn/WorkQueue.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

namespace StandIn
{

/// The error codes of the stand-in's own refusals.
namespace PlatformError
{
constexpr int32_t BadArgument = 9001;
constexpr int32_t NotFound = 9002;
constexpr int32_t CannotWrite = 9003;
constexpr int32_t InUse = 9004;
} // namespace PlatformError

/// One exists at a time, within the life of the runtime. Any thread may use it.
class CPlatform
{
public:
    /// Does what the call would do without a script, and gives its result.
    using Proceed = std::function<int32_t()>;
    /// Stands in for a call. It may answer by itself, or wait or act before and after it lets the call proceed.
    using Script = std::function<int32_t(const CCall&, const Proceed&)>;
    /// Takes a push to the user module, as a login-state message.
    using PushSink = std::function<void(int32_t iType, const void* pPayload)>;

    /// In place of a function's name: every function.
    static constexpr char AnyCall[] = "";

    explicit CPlatform(PushSink pushSink = {});
    ~CPlatform();

    /// The one that exists. A process that made none gets an empty one.
    static CPlatform& Current();

    /// The share of the platform that keeps one kind of thing, such as `CRecordings`. It is made at first use.
    template <class TService>
    TService& Service()
    {
        const auto make = [] { return std::shared_ptr<void>(std::make_shared<TService>()); };
        return *static_cast<TService*>(FindService(typeid(TService), make));
    }

    /// The library's own threads. Work of one key runs in order.
    CWorkQueue& Callbacks() { return m_callbacks; }
    /// Sends the host a push, as a login-state message, on the caller's thread. Of its own accord the stand-in sends
    /// only its services' pushes (a stream's `RenderOver`, changes of locks and tags). To send a playback one of
    /// `Brennic::PlaybackPushType`, such as `OnceNotify`, give a `Brennic::PlaybackPush` whose `iMediaSessionId` is the
    /// playback's object id.
    void Push(int32_t iType, const void* pPayload) const;

    /// The calls so far, in the order they began.
    std::vector<CCall> Calls(const std::string& strName = AnyCall) const;
    std::vector<std::string> CallNames() const;
    void ClearCalls();
    /// Whether calls are kept, as they are at first. Long runs turn that off.
    void KeepCalls(bool bKeep) { m_bKeepCalls = bKeep; }

    /// Scripts a function from now on; an empty script ends that. A script for `AnyCall` serves those without one.
    void OnCall(const std::string& strName, Script script);
    /// Scripts only the next call of a function. Several such scripts are used up in order, before any other.
    void OnNextCall(const std::string& strName, Script script);
    /// Every call of the function gives this result and does nothing.
    void Fail(const std::string& strName, int32_t iResult);
    void FailNext(const std::string& strName, int32_t iResult);
    /// Runs the action inside the next call of the function, before it proceeds: the way to replay a race.
    void DuringNext(const std::string& strName, std::function<void()> action);
    void ClearScripts();

    /// The body of every platform function: logs the call with its arguments, then runs its script or `proceed`.
    template <class... TArgs>
    static int32_t Serve(const char* szName, const Proceed& proceed, TArgs... args)
    {
        CPlatform& platform = Current();
        return platform.m_bKeepCalls || platform.m_bScripted ? platform.Dispatch(CCall(szName, args...), proceed)
                                                             : proceed();
    }

private:
    void* FindService(std::type_index type, std::shared_ptr<void> (*pMake)());
    int32_t Dispatch(const CCall& call, const Proceed& proceed);

    const PushSink m_pushSink;
    std::atomic<bool> m_bKeepCalls{true};
    std::atomic<bool> m_bScripted{false};

    mutable std::mutex m_mutex;
    // Guarded by m_mutex.
    std::vector<CCall> m_vecCalls;
    std::map<std::string, std::shared_ptr<Script>> m_mapScripts;
    std::multimap<std::string, std::shared_ptr<Script>> m_mapNextScripts;
    std::map<std::type_index, std::shared_ptr<void>> m_mapServices;

    CWorkQueue m_callbacks;
};

} // namespace StandIn
