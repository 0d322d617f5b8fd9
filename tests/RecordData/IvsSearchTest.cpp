#include "RecordDataTest.h"

#include "RecordData/IvsFrames.h"

#include <StandIn/SmartAnalyze.h>
#include <ZORVA/SmartAnalyze.h>

namespace Kelvane::Testing
{
namespace
{

constexpr char StartCall[] = "ZORVA_SmartAnalyzeStart";
constexpr char FramesCall[] = "ZORVA_SmartAnalyzeGetFrames";
constexpr char StopCall[] = "ZORVA_SmartAnalyzeStop";
// Column 0 of a row mask is bit 21, and each further column is one bit lower, so column 1 is
// 0x100000 and column 21 is bit 0.
constexpr uint32_t FirstColumn = 0x200000;

using Texts = std::vector<std::string>;

class IvsSearchTest : public RecordDataTest
{
protected:
    IvsSearchTest()
    {
        struParam.strChannelId = ChannelId;
        struParam.strTaskId = "mine";
        // The region is the single cell in row 0 and column 0, so a frame counts only if its first
        // mask has FirstColumn set.
        struParam.byRegion[0][0] = 1;
    }

    std::vector<Texts> Results()
    {
        // The lists start with a stale entry to show that reading results replaces what is in
        // them.
        std::vector<Texts> vecLists(3, {"stale"});
        EXPECT_EQ(pData->GetIvsResults(&vecLists[0], &vecLists[1], &vecLists[2]), 0);
        return vecLists;
    }

    StandIn::CSmartAnalyzer& analyzer = platform.Service<StandIn::CSmartAnalyzer>();
    IvsRecordQueryParam struParam;
};

// The 999 frames are more than one batch and fewer than two, so the second fetch comes back short
// and a stop follows instead of a third.
TEST_F(IvsSearchTest, BatchesAreFetchedUntilAShortOneWhateverElseIsQueried)
{
    analyzer.AddFrame(ChannelId, {"all", {FirstColumn}, {FirstColumn}, {FirstColumn}});
    for (int32_t i = 0; i < 997; ++i)
    {
        // These match the column next to the region, so they fill the batches without entering a
        // result.
        analyzer.AddFrame(ChannelId, {"none", {FirstColumn >> 1}});
    }
    // Its first mask list is empty and only the second touches the region, so it must appear in
    // the second result alone.
    analyzer.AddFrame(ChannelId, {"second", {}, {FirstColumn}});
    struParam.iStartValue = -12;
    struParam.iStartValue2 = 34;
    // Longer than the platform's field: 29 of the 40 characters arrive.
    struParam.strStartText1 = std::string(40, 'a');
    struParam.strStartText2 = "b";
    struParam.iFramesValue = 56;

    EXPECT_EQ(pData->StartIvsRecordQuery(struParam), 0U);
    do
    {
        // Before each task another kind of query is made and a second search is tried. The first
        // must not disturb the search, and the second is refused until the chain has ended.
        pData->QueryRecordMonthStatusBatch({});
        ASSERT_EQ(pData->StartIvsRecordQuery({}), 0xFFFFFFFE);
    } while (host.Pool().RunOne() && host.Pool().Size() != 0);

    const Param told = ToldOnce(4);
    EXPECT_EQ(std::tie(told.iResult, told.strChannelId, told.iSequence), std::tuple(0, ChannelId, 0U));
    EXPECT_THAT(platform.CallNames(), ElementsAre(StartCall, FramesCall, FramesCall, StopCall));
    EXPECT_THAT(Results(), ElementsAre(Texts{"all"}, Texts{"all", "second"}, Texts{"all"}));
    EXPECT_EQ(analyzer.OpenTaskCount(), 0U);
    const auto start = Sent<SmartAnalyzeStartRecord>(StartCall).at(0);
    EXPECT_THAT((Texts{start.szStartValue, start.szStartText1, start.szStartText2}),
                ElementsAre("-12", std::string(29, 'a'), "b"));
    EXPECT_EQ(start.iStartValue2, 34);
    EXPECT_EQ(Sent<SmartAnalyzeFramesRecord>(FramesCall).at(1).iFramesValue, 56);

    // A new search empties the results at once, before any of its tasks has run.
    EXPECT_EQ(pData->StartIvsRecordQuery(struParam), 0U);
    EXPECT_THAT(Results(), testing::Each(IsEmpty()));
}

// Each row lets one call of the chain take effect and then report 50 more than it returned. The
// failed start and fetch pass 50 on, while the failed stop is told with result 0.
TEST_F(IvsSearchTest, EachFailureEndsTheSearchInItsOwnWay)
{
    const struct
    {
        const char* szFailing;
        std::tuple<int32_t, std::string, uint32_t> told;
    } cases[] = {{StartCall, {1, "started", 50}},
                 {FramesCall, {2, ChannelId, 50}},
                 {StopCall, {3, ChannelId, 0}},
                 {StartCall, {1, "started", 50}}};
    for (const auto& row : cases)
    {
        // Proceeds first, so the platform has done the work even though the caller sees an error.
        platform.OnNextCall(row.szFailing, [](const CCall&, const Proceed& proceed) { return proceed() + 50; });
        // Being accepted here also shows that the failure in the row before ended its search;
        // otherwise this start would be refused as busy.
        EXPECT_EQ(pData->StartIvsRecordQuery(struParam), 0U);
        const Param told = ToldOnce(RecordDataKind::IvsSearchEnded);
        EXPECT_EQ(std::tie(told.iResult, told.strChannelId, told.iSequence), row.told);
        // The failing call is the last one sent, so a failed fetch is not followed by a stop.
        EXPECT_EQ(platform.CallNames().back(), row.szFailing);
    }
    EXPECT_TRUE(Logged(6, "ZORVA_SmartAnalyzeStart return err code 50"));
}

// The pool holds the start, then the two stops. Running index 1 sends the first stop ahead of the
// start, when only the caller's id "mine" is known. The start then opens "task1", and the second
// stop names that.
TEST_F(IvsSearchTest, AStopNamesThePlatformsTaskOnceThereIsOne)
{
    pData->StartIvsRecordQuery(struParam);
    EXPECT_EQ(pData->StopIvsRecordQuery(), 0);
    pData->StopIvsRecordQuery();
    host.Pool().RunOne(1);
    host.Pool().RunOne();
    // The early stop closed nothing that was open, so the search still counts as running.
    EXPECT_EQ(pData->StartIvsRecordQuery(struParam), IvsSearchBusy) << "the first stop came too early";
    host.Pool().RunOne();

    const auto vecStops = Sent<SmartAnalyzeStopRecord>(StopCall);
    EXPECT_STREQ(vecStops.at(0).szTaskId, "mine");
    EXPECT_STREQ(vecStops.at(1).szTaskId, "task1");
    EXPECT_STREQ(vecStops.at(1).szChannelId, ChannelId);
}

// Ends a search and begins another while a fetch of the first is still inside the platform call.
// When that call returns, the old chain has frames in hand and a stop still to send, and neither
// may reach the new search.
TEST_F(IvsSearchTest, WhatIsLeftOfAStoppedSearchLeavesTheNextAlone)
{
    analyzer.AddFrame(ChannelId, {"old", {FirstColumn}});
    analyzer.AddFrame(OtherChannelId, {"new", {FirstColumn}});
    platform.OnNextCall(FramesCall,
                        [&](const CCall&, const Proceed& proceed)
                        {
                            const int32_t iResult = proceed();
                            pData->StopIvsRecordQuery();
                            // Runs the stop just queued, nested in the fetch task. Without it the
                            // search would still be busy and the new start refused.
                            host.Pool().RunOne();
                            struParam.strChannelId = OtherChannelId;
                            EXPECT_EQ(pData->StartIvsRecordQuery(struParam), 0U);
                            return iResult;
                        });
    pData->StartIvsRecordQuery(struParam);
    host.Pool().RunOne();
    host.Pool().RunOne();
    // Index 0 is the start of the new search, so the old chain's stop stands at index 1 and is run
    // before it.
    ASSERT_TRUE(host.Pool().RunOne(1)) << "the old chain's own stop";

    // Still busy: the old chain's stop did not end the new search.
    EXPECT_EQ(pData->StartIvsRecordQuery(struParam), IvsSearchBusy);
    RunAll();
    EXPECT_THAT(Results()[0], ElementsAre("new"));
    // The old channel is told twice, for the stop made inside the fetch and for the chain's own,
    // before the new search ends.
    EXPECT_THAT(recorder.Each(&Param::strChannelId), ElementsAre(ChannelId, ChannelId, OtherChannelId));
}

TEST_F(IvsSearchTest, ADestroyClosesTheAnalysisThatASearchLeftOpen)
{
    // Resets the object itself, so it can also run in the middle of a platform call made by one of
    // its tasks.
    const auto destroy = [&] { pData.reset(); };
    const struct
    {
        const char* szName;
        std::function<void()> before; // Runs before the destroy, which `szDuring` moves into that call.
        const char* szDuring;
        size_t nStops;
        size_t nLeftOpen = 0;
    } cases[] = {
        {"queued start", [] {}, nullptr, 0},
        {"running start", [&] { RunAll(); }, StartCall, 1},
        {"queued frames", [&] { host.Pool().RunOne(); }, nullptr, 1},
        {"running frames", [&] { RunAll(); }, FramesCall, 1},
        {"running stop", [&] { RunAll(); }, StopCall, 1},
        {"ended", [&] { RunAll(); }, nullptr, 1},
        {"failed start", [&] { platform.FailNext(StartCall, 50), RunAll(); }, nullptr, 0},
        {"overtaken start",
         [&]
         {
             // The stop runs before the start and ends the search, which is why a second start is
             // accepted. The two stops expected are this one and the one that the destroy owes to
             // the late analysis.
             pData->StopIvsRecordQuery();
             host.Pool().RunOne(1);
             EXPECT_EQ(pData->StartIvsRecordQuery(struParam), 0U);
             host.Pool().RunOne(); // The first start, which the stop overtook, opens an analysis.
         },
         nullptr, 2},
        // The stop read the search's task id before the start set it, so it closed nothing that the start opened.
        {"start inside an overtaking stop",
         [&]
         {
             pData->StopIvsRecordQuery();
             platform.DuringNext(StopCall, [&] { host.Pool().RunOne(); });
             host.Pool().RunOne(1);
         },
         nullptr, 2},
        // A failed frame query ends the search without a stop, and nothing more is sent after it.
        {"failed frames", [&] { platform.FailNext(FramesCall, 50), RunAll(); }, nullptr, 0, 1},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.szName);
        // The row before destroyed its object, and the calls are cleared so that stops are counted
        // per row.
        Recreate();
        platform.ClearCalls();
        pData->StartIvsRecordQuery(struParam);
        if (row.szDuring != nullptr)
        {
            platform.DuringNext(row.szDuring, destroy);
        }
        row.before();
        // Rows that destroy during a call have no object left at this point.
        if (pData)
        {
            destroy();
        }
        // Tasks that were still queued now run with their object gone, and must open nothing that
        // stays open.
        RunAll();
        EXPECT_EQ(analyzer.OpenTaskCount(), row.nLeftOpen);
        const auto vecStops = Sent<SmartAnalyzeStopRecord>(StopCall);
        ASSERT_EQ(vecStops.size(), row.nStops);
        if (!vecStops.empty())
        {
            EXPECT_STREQ(vecStops.back().szChannelId, ChannelId);
            // The last stop has to carry the platform's id and not "mine", which the platform does
            // not know the analysis by.
            EXPECT_THAT(vecStops.back().szTaskId, testing::StartsWith("task"));
        }
    }
}

TEST(IvsFramesTest, AMaskTouchesTheRegionOnlyWithinTheFramesRowsAndColumns)
{
    // The rows come in pairs around each limit. Column 1 counts with two columns but not with one,
    // row 1 needs both a row count of 2 and a second mask, and column 22 is never touched even
    // with all bits set.
    const struct
    {
        size_t nRow, nColumn; // The region's one cell.
        int32_t iRows, iColumns;
        std::vector<uint32_t> vecMasks;
        bool bTouches;
    } cases[] = {
        {0, 1, 1, 2, {0x100000}, true},  {0, 1, 1, 2, {~0x100000U}, false},
        {0, 1, 1, 1, {0x100000}, false}, {1, 21, 2, 99, {0, 1}, true},
        {1, 21, 1, 99, {1, 1}, false},   {1, 21, 99, 99, {1}, false},
        {0, 22, 1, 32, {~0U}, false},    {0, 0, 0, 1, {~0U}, false},
        {0, 0, 1, -1, {~0U}, false},     {31, 0, 99, 1, std::vector<uint32_t>(40, ~0U), true},
    };
    for (const auto& row : cases)
    {
        IvsRecordQueryParam struParam;
        struParam.byRegion[row.nRow][row.nColumn] = 2;
        // Prints the index of the failing row.
        EXPECT_EQ(TouchesRegion({"", row.iRows, row.iColumns, {}, {}, {}}, row.vecMasks, struParam), row.bTouches)
            << &row - cases;
    }
}

TEST(IvsFramesTest, DeliveriesAreReadWithinTheirBounds)
{
    const uint32_t iMasks[32] = {};
    // Three lists with untrue counts: the huge one is cut to the 32 masks there are, -1 reads
    // none, and 5 with a null pointer reads none.
    const SmartAnalyzeFrame struFrame{"text", 1, 1, INT32_MAX, iMasks, -1, {}, iMasks, 5, {}, nullptr};
    IvsAnswers struAnswers;
    for (const SmartAnalyzeBatch& struBatch :
         {SmartAnalyzeBatch{1, {}, &struFrame}, {-1, {}, &struFrame}, {500, {}, nullptr}})
    {
        // Only the first batch with code 24 yields a frame. Code 25, a null receiver, a negative
        // count and a missing frame array add nothing, which leaves exactly one frame below.
        CommonIvsCallback(24, &struBatch, 0, &struAnswers);
        CommonIvsCallback(25, &struBatch, 0, &struAnswers);
        CommonIvsCallback(24, &struBatch, 0, nullptr);
    }
    CommonIvsCallback(23, nullptr, 0, &struAnswers);

    EXPECT_EQ(struAnswers.struBatch.iCount, 0U);
    ASSERT_EQ(struAnswers.struBatch.vecFrames.size(), 1U);
    const IvsFrameInfo& frame = struAnswers.struBatch.vecFrames[0];
    EXPECT_EQ(std::tuple(frame.lstRowMasks1.size(), frame.lstRowMasks2.size(), frame.lstRowMasks3.size()),
              std::tuple(32U, 0U, 0U));
}

} // namespace
} // namespace Kelvane::Testing
