#pragma once

// What every fuzzer uses. A fuzzer is a file that defines `Run`.

#include "Input.h"

#include <Kelvane/IPlayback.h>
#include <Kelvane/IRecordLock.h>
#include <Kelvane/IRecordTag.h>
#include <Kelvane/Plugin.h>
#include <StandIn/World.h>
#include <ZORVA/Playback.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Kelvane::Fuzz
{

/// Plays one input.
void Run(const uint8_t* pData, size_t nSize);

/// Ends the program with a finding.
void Require(bool bHolds, const char* szWhat);

/// A text that came from a field of that size was not read past it.
void RequireWithin(size_t nFieldSize, const std::string& strText);

template <class TObserver>
class CListener final : public TObserver
{
public:
    void Notify(const typename TObserver::Param& struParam) override { vecParams.push_back(struParam); }

    std::vector<typename TObserver::Param> vecParams;
};

/// A new plugin object in a new stepped world. The platform does nothing and reports success unless it is scripted,
/// so no file is written. At its end the scene destroys its objects and looks for what went wrong silently.
class CScene : public StandIn::World
{
public:
    CScene();
    ~CScene();

    /// The object lives as long as the scene, and so must its listener.
    template <class TInterface, class TManager, class... TParameters, class... TArgs>
    TInterface& Create(TInterface* (TManager::*pCreate)(TParameters...), void (TManager::*pDestroy)(TInterface*),
                       TArgs... args)
    {
        TInterface* pObject = (m_pManager->*pCreate)(static_cast<TParameters>(args)...);
        m_vecDestroys.push_back([=] { (m_pManager->*pDestroy)(pObject); });
        return *pObject;
    }

    /// Gives what the object will have notified.
    template <class TObserver, class TInterface>
    const std::vector<typename TObserver::Param>& Listen(TInterface& object)
    {
        const auto pListener = std::make_shared<CListener<TObserver>>();
        m_vecListeners.push_back(pListener);
        object.RegisterObserver(pListener.get());
        return pListener->vecParams;
    }

    IPlayback& CreatePlayback();
    IRecordLock& CreateLock();
    IRecordTag& CreateTag();

    /// Starts one range of central storage, and gives the callbacks that the platform was handed.
    PlaybackCallbacks StartStream(IPlayback& playback);

    /// From now on `answer` fills in the function's outputs, and the input gives its result.
    void Answer(const char* szFunction, CInput& input, std::function<void(const StandIn::CCall&)> answer);

    void RunAll() { runtime.RunUntilIdle(); }

    /// Its zone has daylight saving from the day after the scene's time. Change it, then hand it to `host.SetDevice`.
    Dorvik::Device_Info struDevice;

private:
    std::unique_ptr<VeskPluginAPI::IClientLogicalPluginAPI> m_pPlugin;
    IPlaybackManagerEx* m_pManager;
    std::vector<std::function<void()>> m_vecDestroys;
    std::vector<std::shared_ptr<void>> m_vecListeners;
};

/// A few files as a search hands them on, with whatever the platform has said in them.
RecordFileSet MakeFileSet(CInput& input, int32_t iRecordSource);
PlaybackFileParam MakeFileParam(CInput& input);

/// Scripts the queries of locks and tags with rows from the input.
void AnswerRowQueries(CScene& scene, CInput& input);

/// Read the whole cache, and require it to be sound.
void CheckCache(IRecordLock& lock);
void CheckCache(IRecordTag& tag);

} // namespace Kelvane::Fuzz
