/*
 * Sets up an object under test together with an observer that records its notifications and a
 * platform whose recordings the tests choose. A test fills the platform with Store, starts a
 * request on pData, and runs the queued work through Told or Search; Result and Files then read
 * what the object has kept. Times are timeline seconds on the test's side and pass through Utc on
 * their way to the platform. AnswerNext and Sent work at the platform's end, one writing an answer
 * and the other reading requests back.
 */
#pragma once

#include "Support/PluginTest.h"
#include "Support/Recorder.h"

#include <Kelvane/IRecordData.h>
#include <StandIn/Recordings.h>
#include <ZORVA/RecordQuery.h>

namespace Kelvane::Testing
{

using Param = IRecordDataObserver::Param;
using Ranges = std::vector<RecordedSegment>;
using Proceed = StandIn::CPlatform::Proceed;
using StandIn::CCall;

constexpr int64_t Day = 86'400;
constexpr int64_t March1 = 1'709'251'200; ///< 2024-03-01 00:00:00
constexpr char OtherChannelId[] = "dev1$1$0$4";

// Keeps the order of the files, so comparing with a list of ranges checks their order too.
inline Ranges RangesOf(const std::vector<RecordFileInfo>& vecFiles)
{
    Ranges ranges;
    for (const RecordFileInfo& struFile : vecFiles)
    {
        ranges.emplace_back(struFile.tBeginTime, struFile.tEndTime);
    }
    return ranges;
}

/// A record data object with an observer.
class RecordDataTest : public PluginTest
{
protected:
    explicit RecordDataTest(StandIn::Mode enumMode = StandIn::Mode::Stepped)
        : PluginTest(enumMode, StandIn::KeyOrder::Concurrent)
    {
        Recreate();
    }

    void Recreate()
    {
        pData = Create(&IPlaybackManagerEx::CreateRecordData, &IPlaybackManagerEx::DestroyRecordData, SdkHandle);
        pData->RegisterObserver(&recorder);
    }

    /// Gives the platform a recording, in timeline seconds.
    void Store(int64_t tBegin, int64_t tEnd, int32_t iSource = RecordSource::Center,
               const std::string& strChannelId = ChannelId)
    {
        // The name holds the begin in timeline seconds, so a lookup's result can be predicted:
        // Store(March1, ...) gives "file1709251200".
        store.Add({strChannelId, iSource, Utc(tBegin), Utc(tEnd), "file" + std::to_string(tBegin)});
    }

    static RecordQueryParam Query(int64_t tBegin, int64_t tEnd, int32_t iSource = RecordSource::Center)
    {
        RecordQueryParam struParam;
        struParam.strChannelId = ChannelId;
        struParam.iRecordSource = iSource;
        struParam.tBeginTime = tBegin;
        struParam.tEndTime = tEnd;
        return struParam;
    }

    /// Runs all work and gives its notifications.
    std::vector<Param> Told()
    {
        RunAll();
        return recorder.Take();
    }

    /// Runs all work, which must end in exactly one notification, of this kind.
    Param ToldOnce(int32_t iKind)
    {
        const std::vector<Param> vecTold = Told();
        EXPECT_EQ(vecTold.size(), 1U);
        // Here at() throws when nothing was told, so a missing notification ends the test instead
        // of reading past the vector.
        EXPECT_EQ(vecTold.at(0).iKind, iKind);
        EXPECT_EQ(vecTold.at(0).iObjectHandle, pData->GetObjectId());
        EXPECT_EQ(vecTold.at(0).iSdkHandle, SdkHandle);
        return vecTold.at(0);
    }

    /// Runs a search and gives its first notification.
    Param Search(const RecordQueryParam& struParam)
    {
        pData->StartRecordQuery(struParam);
        return Told().at(0);
    }

    RecordFileSet Result()
    {
        RecordFileSet struSet;
        EXPECT_TRUE(pData->GetRecordChannelFiles(&struSet, ""));
        return struSet;
    }

    std::vector<RecordFileInfo> Files()
    {
        std::vector<RecordFileInfo> vecFiles;
        EXPECT_TRUE(pData->GetRecordFiles(&vecFiles));
        return vecFiles;
    }

    /// The next call of a query function succeeds with what `fill` writes.
    void AnswerNext(const char* szFunction, std::function<void(RecordAnswer&)> fill)
    {
        // The handler returns 0 without calling Proceed, so the stored recordings play no part in
        // this answer. It holds a copy of `fill` because it runs after this function has returned.
        platform.OnNextCall(szFunction,
                            [fill](const CCall& call, const Proceed&)
                            {
                                fill(*call.Pointer<RecordAnswer*>(2));
                                return 0;
                            });
    }

    /// The record of each call of a function so far.
    template <class TRecord>
    std::vector<TRecord> Sent(const char* szFunction) const
    {
        std::vector<TRecord> vecRecords;
        for (const CCall& call : platform.Calls(szFunction))
        {
            EXPECT_EQ(call.Int(0), SdkHandle);
            vecRecords.push_back(call.Record<TRecord>(1));
        }
        return vecRecords;
    }

    StandIn::CRecordings& store = platform.Service<StandIn::CRecordings>();
    // Declared before pData and so destroyed after it: the observer outlives the object it is
    // registered with.
    CRecorder<IRecordDataObserver> recorder;
    Feature<IRecordData> pData;
};

} // namespace Kelvane::Testing
