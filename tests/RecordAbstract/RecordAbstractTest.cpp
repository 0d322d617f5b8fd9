#include "Support/PluginTest.h"
#include "Support/Racing.h"
#include "Support/Recorder.h"
#include "Support/Slots.h"

#include <Kelvane/IRecordAbstract.h>
#include <StandIn/Synopsis.h>
#include <ZORVA/Synopsis.h>

#include <atomic>
#include <functional>
#include <thread>

namespace Kelvane::Testing
{
namespace
{

using Param = IRecordAbstractObserver::Param;
using StandIn::CCall;
using testing::_;
using testing::FieldsAre;

constexpr char AskTimeSecs[] = "ZORVA_GetAbstractAnalysisTimeSec";
constexpr char AskSummaries[] = "ZORVA_GetAbstractSummaryInfo";

class RecordAbstractTest : public PluginTest
{
protected:
    explicit RecordAbstractTest(StandIn::Mode enumMode = StandIn::Mode::Stepped) : PluginTest(enumMode)
    {
        platform.Service<StandIn::CSynopses>().Add({ChannelId, 200, 300, {7, 8}});
        platform.Service<StandIn::CSynopses>().Add({ChannelId, 100, 150});
        Recreate();
    }

    void Recreate()
    {
        pAbstract = Create(&IPlaybackManagerEx::CreateRecordAbstract, &IPlaybackManagerEx::DestroyRecordAbstract);
        pAbstract->RegisterObserver(&recorder);
    }

    void QueryBoth(int64_t tBegin = 50, int64_t tEnd = 500)
    {
        pAbstract->QueryTimeSec({ChannelId, tBegin, tEnd});
        pAbstract->QuerySummaryInfo({ChannelId, tBegin, tEnd});
    }

    AbstractTimeSecCache TimeSecs()
    {
        AbstractTimeSecCache struCache;
        EXPECT_TRUE(pAbstract->GetTimeSec(struCache, ""));
        return struCache;
    }

    AbstractSummaryCache Summaries()
    {
        AbstractSummaryCache struCache;
        EXPECT_TRUE(pAbstract->GetSummaryInfo(struCache, ""));
        return struCache;
    }

    CRecorder<IRecordAbstractObserver> recorder;
    Feature<IRecordAbstract> pAbstract;
};

TEST(RecordAbstractInterface, KeepsItsSlots)
{
    using I = IRecordAbstract;
    EXPECT_EQ(SlotsOf(&I::GetObjectId, &I::QueryTimeSec, &I::GetTimeSec, &I::QuerySummaryInfo, &I::GetSummaryInfo,
                      &I::RegisterObserver, &I::UnRegisterObserver),
              SlotRange(1, 7));
}

TEST_F(RecordAbstractTest, BothQueriesAreAnsweredSortedAndUnconverted)
{
    const int32_t iId = pAbstract->GetObjectId();
    QueryBoth();
    EXPECT_THAT(host.Pool().Keys(), ElementsAre("CRecordAbstractTimeSec" + std::to_string(iId),
                                                "CRecordAbstractSummaryInfo" + std::to_string(iId)));
    RunAll();

    EXPECT_THAT(recorder.All(), ElementsAre(FieldsAre(iId, 0, 0, ChannelId, 1), FieldsAre(iId, 1, 0, ChannelId, 1)));
    const auto sections = ElementsAre(FieldsAre(100, 150), FieldsAre(200, 300));
    EXPECT_THAT(TimeSecs(), FieldsAre(1, 50, 500, ElementsAre(FieldsAre(ChannelId, 2, 0, sections))));
    const auto summaries = ElementsAre(FieldsAre(100, 150, 0, IsEmpty()), FieldsAre(200, 300, 2, ElementsAre(7, 8)));
    EXPECT_THAT(Summaries(), FieldsAre(1, 50, 500, ElementsAre(FieldsAre(ChannelId, 2, 0, summaries))));
    for (const CCall& call : platform.Calls())
    {
        EXPECT_EQ(call.Int(0), SdkHandle);
        EXPECT_EQ(call.Record<SynopsisQueryRecord>(1).tBeginTime, 50);
        EXPECT_EQ(call.Record<SynopsisQueryRecord>(1).tEndTime, 500);
    }
}

TEST_F(RecordAbstractTest, ReadingOneChannelAppendsAndReadingAllReplaces)
{
    QueryBoth();
    AbstractTimeSecCache struOut{9, 9, 9, {{"mine", 0, 0, {}}}};
    EXPECT_FALSE(pAbstract->GetTimeSec(struOut, ChannelId));
    RunAll();
    EXPECT_FALSE(pAbstract->GetTimeSec(struOut, DeviceId));
    EXPECT_THAT(struOut, FieldsAre(9, 9, 9, ElementsAre(_)));

    EXPECT_TRUE(pAbstract->GetTimeSec(struOut, ChannelId));
    EXPECT_THAT(struOut, FieldsAre(1, 50, 500, ElementsAre(FieldsAre("mine", _, _, _), FieldsAre(ChannelId, 2, 0, _))));

    QueryBoth(60, 70);
    EXPECT_TRUE(pAbstract->GetTimeSec(struOut, ""));
    EXPECT_THAT(struOut, FieldsAre(0, 60, 70, IsEmpty()));
    EXPECT_THAT(Summaries(), FieldsAre(0, 60, 70, IsEmpty()));
}

TEST_F(RecordAbstractTest, NothingFoundAndFailureHaveTheirOwnResults)
{
    QueryBoth(900, 999);
    RunAll();
    platform.OnCall(StandIn::CPlatform::AnyCall, [](const CCall&, const auto& proceed) { return proceed() + 42; });
    QueryBoth();
    RunAll();

    EXPECT_THAT(recorder.Each(&Param::iResult), ElementsAre(-107317, -107319, -107316, -107318));
    EXPECT_THAT(TimeSecs().vecChannels, ElementsAre(FieldsAre(ChannelId, 0, -107316, IsEmpty())));
    EXPECT_THAT(Summaries().vecChannels, ElementsAre(FieldsAre(ChannelId, 0, -107318, IsEmpty())));
    EXPECT_TRUE(Logged(6, "'RecordQueryTimeSec' is failed. the rest error value is 42",
                       "Kelvane::CRecordAbstract::RecordQueryTimeSec"));
    EXPECT_EQ(runtime.Log().size(), 1U);
}

TEST_F(RecordAbstractTest, NewQueryAndDestroyDropWaitingQueries)
{
    QueryBoth();
    QueryBoth();
    RunAll();
    EXPECT_THAT(platform.CallNames(), ElementsAre(AskTimeSecs, AskSummaries));
    EXPECT_THAT(recorder.Each(&Param::iSequence), ElementsAre(2, 2));

    QueryBoth();
    pAbstract.reset();
    EXPECT_THAT(host.Pool().Keys(), IsEmpty());
}

TEST_F(RecordAbstractTest, AnswerThatBecameLateDuringTheCallIsDropped)
{
    platform.DuringNext(AskTimeSecs, [&] { pAbstract->QueryTimeSec({"newer", 1, 2}); });
    platform.DuringNext(AskSummaries, [&] { pAbstract->QuerySummaryInfo({"newer", 1, 2}); });
    QueryBoth();
    RunAll();
    EXPECT_THAT(recorder.Each(&Param::strChannelId), ElementsAre("newer", "newer"));
    EXPECT_THAT(TimeSecs(), FieldsAre(1, 1, 2, ElementsAre(FieldsAre("newer", _, _, _))));
    EXPECT_THAT(Summaries(), FieldsAre(1, 1, 2, ElementsAre(FieldsAre("newer", _, _, _))));
}

TEST_F(RecordAbstractTest, OfTwoQueriesAtOnceTheNewerIsAnswered)
{
    for (const auto pQuery : {&IRecordAbstract::QueryTimeSec, &IRecordAbstract::QuerySummaryInfo})
    {
        for (int32_t iRound = 0; iRound < RacingRounds; ++iRound)
        {
            const uint32_t iNewer = NewerOfTwoAtOnce([&] { return ((*pAbstract).*pQuery)({ChannelId, 50, 500}); });
            RunAll();
            ASSERT_THAT(recorder.Take(), ElementsAre(testing::Field(&Param::iSequence, iNewer)));
        }
    }
}

TEST_F(RecordAbstractTest, AnswersAreHeldToWhatIsThere)
{
    platform.OnCall(AskTimeSecs,
                    [](const CCall& call, const auto&)
                    {
                        call.Pointer<SynopsisSectionAnswer*>(2)->iCount = UINT32_MAX;
                        return 0;
                    });
    platform.OnCall(AskSummaries,
                    [](const CCall& call, const auto&)
                    {
                        const int64_t nValue = 5;
                        const SynopsisSummaryEntry entries[] = {{1, 0, -3, {}, &nValue}, {2, 0, 3, {}, nullptr}};
                        const SynopsisSummaryList struList{2, {}, entries};
                        const SynopsisSummaryList struNoArray{2, {}, nullptr};
                        const auto collect = call.Pointer<ZORVA_Collector>(2);
                        void* pUser = call.Pointer<void*>(3);
                        collect(3088, &struList, 0, pUser);
                        collect(3089, nullptr, 0, pUser);
                        collect(3089, &struList, 0, nullptr);
                        collect(3089, &struNoArray, 0, pUser);
                        collect(3089, &struList, 0, pUser);
                        return 0;
                    });
    QueryBoth();
    RunAll();
    EXPECT_EQ(TimeSecs().vecChannels.at(0).iCount, 5000U);
    EXPECT_THAT(Summaries().vecChannels.at(0).vecSummaryInfos,
                ElementsAre(FieldsAre(1, 0, 0, IsEmpty()), FieldsAre(2, 0, 0, IsEmpty())));
}

TEST_F(RecordAbstractTest, WithoutAUserManagerTheHandleIsZero)
{
    pPlugin->RemoveResourceManager(host.UserManager());
    Recreate();
    QueryBoth();
    RunAll();
    EXPECT_EQ(platform.Calls(AskTimeSecs).at(0).Int(0), 0);
    EXPECT_EQ(platform.Calls(AskSummaries).at(0).Int(0), 0);
}

class ThreadedRecordAbstractTest : public RecordAbstractTest
{
protected:
    ThreadedRecordAbstractTest() : RecordAbstractTest(StandIn::Mode::Threaded) {}
};

TEST_F(ThreadedRecordAbstractTest, AnswersAreFiledWhileTheHostReadsThem)
{
    // Relaxed, so that nothing but the cache's own mutex orders the reads against the filing.
    std::atomic<bool> bReading{false};
    std::atomic<bool> bTold{false};
    recorder.onNotify = [&](const Param&) { bTold.store(true, std::memory_order_relaxed); };
    const struct
    {
        const char* szAsk;
        uint32_t (IRecordAbstract::*pQuery)(const RecordAbstractQueryParam&);
        std::function<int32_t()> readCount;
    } kinds[] = {{AskTimeSecs, &IRecordAbstract::QueryTimeSec, [&] { return TimeSecs().iCount; }},
                 {AskSummaries, &IRecordAbstract::QuerySummaryInfo, [&] { return Summaries().iCount; }}};
    for (const auto& kind : kinds)
    {
        bReading.store(false, std::memory_order_relaxed);
        bTold.store(false, std::memory_order_relaxed);
        // The platform answers once the host reads, and the host reads until it is told.
        platform.DuringNext(kind.szAsk,
                            [&]
                            {
                                while (!bReading.load(std::memory_order_relaxed))
                                {
                                    std::this_thread::yield();
                                }
                            });
        ((*pAbstract).*kind.pQuery)({ChannelId, 50, 500});
        while (!bTold.load(std::memory_order_relaxed))
        {
            kind.readCount();
            bReading.store(true, std::memory_order_relaxed);
        }
        RunAll();
        EXPECT_EQ(kind.readCount(), 1) << kind.szAsk;
    }
    recorder.onNotify = nullptr;
}

} // namespace
} // namespace Kelvane::Testing
