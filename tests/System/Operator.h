#pragma once

#include "System/SystemTest.h"
#include "System/Tally.h"

#include <functional>
#include <random>
#include <string>

namespace Kelvane::Testing
{

/// The folder, below the test's own, that takes captured pictures. Every other file has a fixed name and is rewritten.
constexpr char PictureFolder[] = "pictures";

/// Does random things to feature objects, and has the platform and the host do such things at the same moment.
/// For one thread.
class COperator
{
public:
    COperator(StandIn::World& world, const CTempFolder& folder, CTally& tally, uint32_t iSeed);

    uint32_t Below(size_t nCount) { return static_cast<uint32_t>(m_random() % nCount); }
    bool OneIn(size_t nCount) { return Below(nCount) == 0; }

    /// One operation each.
    void Operate(IPlayback& playback);
    void Operate(IRecordData& data);
    void Operate(IRecordAbstract& synopsis);
    void Operate(IRecordSnapshot& snapshot);
    void Operate(IRecordLock& lock);
    void Operate(IRecordTag& tag);
    void Operate(IDownloadManager& downloads);
    void ChangeHost();

    /// Stops most of the time, and starts in one of all the ways there are.
    void Restart(IPlayback& playback);

private:
    /// Runs one of the actions.
    template <class... TActions>
    void OneOf(TActions... actions)
    {
        uint32_t iLeft = Below(sizeof...(actions));
        ((iLeft-- == 0 ? static_cast<void>(actions()) : void()), ...);
    }

    template <class T>
    T AnyOf(std::initializer_list<T> values)
    {
        return values.begin()[Below(values.size())];
    }

    const char* AnyChannel();
    int32_t AnyStorage();
    int64_t AnyTime();
    /// Runs the work on one of the platform's threads, while this one goes on.
    void Meanwhile(std::function<void()> work);

    // RandomPlayback.cpp
    void SetSource(IPlayback& playback);
    void Steer(IPlayback& playback);
    void CaptureOrRecord(IPlayback& playback);
    void Adjust(IPlayback& playback);
    void Inspect(IPlayback& playback);
    void CallBack(int32_t iSession);
    void Push(int32_t iSession);

    // RandomRecords.cpp
    void Search(IRecordData& data);
    void LookUp(IRecordData& data);
    void StartDownload(IDownloadManager& downloads);

    StandIn::World& m_world;
    const CTempFolder& m_folder;
    CTally& m_tally;
    std::mt19937 m_random;
    int32_t m_iLastDownload = NoDownload;
};

} // namespace Kelvane::Testing
