// The search by time, from the request to the notifications.

#include "RecordDataTest.h"
#include "Support/Racing.h"
#include "Support/Slots.h"

#include <atomic>
#include <cstring>
#include <limits>

namespace Kelvane::Testing
{
namespace
{

constexpr char QueryCall[] = "ZORVA_QueryRecord";
constexpr char QueryLabel[] = "Kelvane::CRecordData::RecordQueryRecords";

class SearchTest : public RecordDataTest
{
protected:
    std::vector<RecordQueryRecord> Queries() const { return Sent<RecordQueryRecord>(QueryCall); }

    // Recordings of five seconds, one every ten seconds, so none overlap and record n begins at
    // March1 + 10 * n.
    void StoreMany(int64_t nCount)
    {
        for (int64_t n = 0; n < nCount; ++n)
        {
            Store(March1 + 10 * n, March1 + 10 * n + 5);
        }
    }

    /// The results of the next queries; 0 lets one proceed.
    void Script(const std::vector<int32_t>& vecResults)
    {
        // One handler is queued for each result and they are used up in order, one per query.
        // Queries beyond the end of the list reach the stored recordings as usual.
        for (const int32_t iResult : vecResults)
        {
            platform.OnNextCall(QueryCall, [iResult](const CCall&, const Proceed& proceed)
                                { return iResult != 0 ? iResult : proceed(); });
        }
    }
};

// The position of a virtual function is part of the binary interface: moving one or inserting one
// in between would send callers built earlier to the wrong function. The list names 35 operations,
// in the order of their slots.
TEST_F(SearchTest, OperationsKeepTheirSlots)
{
    using I = IRecordData;
    EXPECT_EQ(SlotsOf(&I::GetObjectId, &I::StartRecordQueryOfChannels, &I::StartRecordQuery, &I::DeleteRecord,
                      &I::BatchStartRecordQuery, &I::QueryOssFileExist, &I::QueryAlarmRecords,
                      &I::QueryRecordMonthStatusBatch, &I::QueryRecordMonthStatus, &I::StartIvsRecordQuery,
                      &I::StopIvsRecordQuery, &I::SetRecordFileSet, &I::GetRecordFiles, &I::GetRecordChannelFiles,
                      &I::GetRecordFilesBySecondKey, &I::GetRecordFilesForDisplay, &I::ClearRecords, &I::GetIvsResults,
                      &I::CropRecordsByTime, &I::SetRecordFilterAlarmTypes, &I::SetRecordTypeFilter,
                      &I::GetRecordTypeFilter, &I::GetCoveringRecordTypes, &I::IsFilterApplied,
                      &I::CheckRecordAtTimeByType, &I::CheckRecordInRange, &I::CheckRecordOfTime, &I::GetRecordNameAt,
                      &I::GetNearestRecord, &I::GetNearestTime, &I::GetPrevSegment, &I::GetNextSegment,
                      &I::HasAnyRecord, &I::RegisterObserver, &I::UnRegisterObserver),
              SlotRange(1, 35));
}

TEST_F(SearchTest, EachChannelIsReportedAndThenTheWholeSearch)
{
    // Just the first channel has a recording. The second is asked but has none, which gives
    // -107303, and the third fails with the scripted 111024, so three different outcomes pass
    // through one search.
    Store(March1 + 100, March1 + 199);
    RecordQueryChannelsParam struParam{{ChannelId, OtherChannelId, "dev1$1$0$5"}, 3, 77, 2, March1, March1 + Day, 1};
    Script({0, 0, 111024});
    EXPECT_EQ(pData->StartRecordQueryOfChannels(struParam), 1U);
    // One job per channel is queued before anything runs, and the three share a key made from the
    // object's id.
    EXPECT_EQ(host.Pool().Keys(), std::vector<std::string>(3, "CRecordData" + std::to_string(pData->GetObjectId())));
    RunAll();

    EXPECT_THAT(recorder.Each(&Param::iKind), ElementsAre(1, 1, 1, 2));
    EXPECT_THAT(recorder.Each(&Param::iResult), ElementsAre(0, -107303, 111024, 111024));
    EXPECT_THAT(recorder.Each(&Param::strChannelId),
                ElementsAre(ChannelId, OtherChannelId, "dev1$1$0$5", "dev1$1$0$5"));
    // The last notification is the one for the whole search; it repeats the range and source of
    // the request and carries the sequence that the start returned.
    const Param last = recorder.Take().back();
    EXPECT_EQ(std::tie(last.iSequence, last.tBeginTime, last.tEndTime, last.iRecordSource, last.iSdkHandle),
              std::tuple(1U, March1, March1 + Day, 3, SdkHandle));
    const RecordFileSet set = Result();
    EXPECT_EQ(std::tie(set.iSetCount, set.tBeginTime, set.tEndTime, set.iQueryValue, set.iStreamType, set.bQueryFlag),
              std::tuple(3, March1, March1 + Day, 77, 2, 1));
    EXPECT_EQ(Queries().at(0).iQueryValue, 77);
    EXPECT_EQ(RangesOf(Files()), (Ranges{{March1 + 100, March1 + 199}}));

    // The result of the whole search follows the last channel, so the first channel's 111024 does
    // not show in it. A last result of 111026 goes through unchanged, but 111025 becomes 0. So
    // does a last channel without records: its scripted 0 lets the query proceed and find nothing.
    for (const auto& [iLast, iWhole] : {std::pair(111026, 111026), {111025, 0}, {0, 0}})
    {
        Script({111024, 0, iLast});
        pData->StartRecordQueryOfChannels(struParam);
        EXPECT_EQ(Told().at(3).iResult, iWhole);
    }
}

TEST_F(SearchTest, OneChannelHandsTheCallersValuesBack)
{
    RecordQueryParam struParam = Query(March1, March1 + Day);
    struParam.iCallerValue = 42;
    struParam.bCallerFlag = 1;
    struParam.iTryCount = 3;
    pData->StartRecordQuery(struParam);
    RunAll();
    // The flags add up: the third search has both bAppend and bMerge set and is told as kind 6,
    // the merge, not as kind 5.
    struParam.bAppend = 1;
    pData->StartRecordQuery(struParam);
    RunAll();
    struParam.bMerge = 1;
    pData->StartRecordQuery(struParam);
    RunAll();

    // The plain search tells twice, once for the channel and once for the whole, both under
    // sequence 1. The append and the merge tell once each.
    EXPECT_THAT(recorder.Each(&Param::iKind), ElementsAre(1, 2, 5, 6));
    EXPECT_THAT(recorder.Each(&Param::iSequence), ElementsAre(1, 1, 2, 3));
    // The try count comes back in the notification for the whole plain search and is -1 in the
    // others. The 42 comes back with the append alone; the others carry 1.
    EXPECT_THAT(recorder.Each(&Param::iTryCount), ElementsAre(-1, 3, -1, -1));
    EXPECT_THAT(recorder.Each(&Param::iCallerValue), ElementsAre(1, 1, 42, 1));
    EXPECT_THAT(recorder.Each(&Param::bAppend), ElementsAre(0, 0, 1, 1));
    EXPECT_THAT(recorder.Each(&Param::bCallerFlag), ElementsAre(1, 1, 1, 1));
    EXPECT_TRUE(Logged(4, "try count 3", "Kelvane::CRecordData::HandleRecordQueryRecordResponce"));
    EXPECT_TRUE(Logged(4, "Query Fail m_struRecordFileSet.iAppend=1"));
}

TEST_F(SearchTest, EntriesAreConvertedAndTheirTextsBounded)
{
    AnswerNext(QueryCall,
               [](RecordAnswer& struAnswer)
               {
                   struAnswer.struHeader.iEntryCount = 1;
                   RecordAnswerEntry& entry = struAnswer.struEntries[0];
                   entry = {2,  5,  Utc(March1), Utc(March1 + 9), {}, "one", 11, 3, {}, 12, "", "two",
                            13, {}, 14,          "dev9",          15, 16,    {}};
                   // Fills the name to its last byte and leaves no terminator. The conversion has
                   // to stop at the size of the array, giving exactly 64 letters, and must not run
                   // on into the next field.
                   std::memset(entry.szFileName, 'n', sizeof(entry.szFileName));
               });
    RecordQueryParam struParam = Query(March1, March1 + Day);
    struParam.strSecondKey = "key";
    pData->BatchStartRecordQuery({struParam});
    EXPECT_EQ(Told().at(0).strSecondKey, "key");

    const RecordFileInfo file = Files().at(0);
    EXPECT_EQ(std::tie(file.iRecordSource, file.iRecordType, file.tBeginTime, file.tEndTime, file.iStreamType),
              std::tuple(2, 2, March1, March1 + 9, 3));
    EXPECT_EQ(std::tie(file.nNumber1, file.nNumber2, file.iFileKey, file.bFlag1, file.bFlag2, file.bFlag3),
              std::tuple(11, 12, 13, 14, 15, 16));
    // The channel id and second key are those of the request, although the entry itself carries
    // "dev9".
    EXPECT_EQ(
        std::tie(file.strText1, file.strFileName, file.strText2, file.strText3, file.strChannelId, file.strSecondKey),
        std::tuple("one", std::string(64, 'n'), "two", "", ChannelId, "key"));
}

TEST_F(SearchTest, ARangeIsAskedForInChunksOfThreeDaysThatShareASecond)
{
    // Begins at the very second that the first two chunks share. Both chunks find it, and a plain
    // search keeps both finds, hence two files from one recording below.
    Store(March1 + 3 * Day, March1 + 3 * Day + 9);
    Search(Query(March1, March1 + 7 * Day));

    const auto vecQueries = Queries();
    Ranges ranges;
    for (const RecordQueryRecord& struQuery : vecQueries)
    {
        EXPECT_STREQ(struQuery.szChannelId, ChannelId);
        ranges.emplace_back(struQuery.tBeginTime - Utc(March1), struQuery.tEndTime - Utc(March1));
    }
    ASSERT_EQ(ranges, (Ranges{{0, 3 * Day}, {3 * Day, 6 * Day}, {6 * Day, 7 * Day}}));
    // Each of these chunks is a query of its own with its own id, unlike the pages of one chunk,
    // which share theirs.
    EXPECT_STRNE(vecQueries[0].szQueryId, vecQueries[1].szQueryId);
    EXPECT_EQ(Files().size(), 2U);
    // The log shows the times as sent to the platform, eight hours behind the timeline: 1709251200
    // - 28800 = 1709222400.
    EXPECT_TRUE(Logged(4, "converttime:tBeginTime=1709222400 tEndTime=1709827200", QueryLabel));

    platform.ClearCalls();
    // A range whose end equals its begin fails with -1 before the platform is asked.
    EXPECT_EQ(Search(Query(March1, March1)).iResult, -1);
    EXPECT_THAT(Queries(), IsEmpty());

    host.SetDevice(StandIn::MakeDevice(DeviceId, {}));
    constexpr int64_t tLast = std::numeric_limits<int64_t>::max();
    // This close to the largest int64_t, a chunk end worked out as begin plus three days would
    // overflow. The search has to come to its end with a plain "no record".
    EXPECT_EQ(Search(Query(tLast - 10, tLast)).iResult, ResultCode::NoRecord);
}

TEST_F(SearchTest, CentralStorageIsPagedUpTo5000Records)
{
    // More than the limit, so that paging stops because of the limit and not for want of records:
    // five pages of 1000 are taken and the other 1500 recordings are left out.
    StoreMany(6500);
    Search(Query(March1, March1 + Day));

    const auto vecQueries = Queries();
    ASSERT_EQ(vecQueries.size(), 5U);
    EXPECT_EQ(std::pair(vecQueries[0].iPageNumber, vecQueries[4].iPageNumber), std::pair(1, 5));
    EXPECT_STREQ(vecQueries[0].szQueryId, vecQueries[4].szQueryId);
    // The two values differ by 2912000, which is 4000 times 728. That agrees with a first answer
    // that may hold 5000 entries and later ones that may hold 1000, as the test of the counts
    // shows.
    EXPECT_EQ(platform.Calls()[0].Int(3), 3640160);
    EXPECT_EQ(platform.Calls()[1].Int(3), 728160);
    ASSERT_EQ(Files().size(), 5000U);
    // The last record kept is number 4999, counted from 0, which begins at March1 + 10 * 4999.
    EXPECT_EQ(Files().back().tBeginTime, March1 + 49990);
}

TEST_F(SearchTest, CountsFromThePlatformAreHeldToTheirBuffers)
{
    const struct
    {
        int32_t iFirst, iSecond;
        // A first count of 9999 is held to 5000, which leaves no room for the second answer. A
        // count of -7 or -1 adds nothing, and 9999 in a second answer is held to 1000. With 4500
        // and 1000 the sum is cut to 5000.
        size_t nTaken;
    } cases[] = {{9999, 1, 5000}, {-7, 9999, 1000}, {4500, 1000, 5000}, {3, -1, 3}};
    for (const auto& [iFirst, iSecond, nTaken] : cases)
    {
        // A second answer that went unused would otherwise be given to the first query of the next
        // case.
        platform.ClearScripts();
        for (const int32_t iCount : {iFirst, iSecond})
        {
            AnswerNext(QueryCall,
                       [iCount](RecordAnswer& struAnswer) {
                           struAnswer.struHeader = {{}, iCount, {}, 2, {}};
                       });
        }
        Search(Query(March1, March1 + Day));
        EXPECT_EQ(Files().size(), nTaken) << iFirst;
    }
}

TEST_F(SearchTest, AFailedChunkOrPageIsReportedAndTheRestKept)
{
    // These fill pages of 1000, 1000 and 500 in the first chunk; the recording on the fifth day is
    // the only one in the second.
    StoreMany(2500);
    Store(March1 + 4 * Day, March1 + 4 * Day + 9);
    const struct
    {
        std::vector<int32_t> vecScript; // Three pages of the first chunk, then the second chunk.
        int32_t iResult;
        size_t nKept;
    } cases[] = {{{51}, 51, 1}, {{0, 52}, 52, 1501}, {{0, 0, 0, 53}, 53, 2500}, {{0, 52, 0, 53}, 53, 1500}};
    // A failed first page ends its chunk, so {51} keeps the one record of the second chunk. A
    // failed later page costs just itself: {0, 52} keeps 1000 + 500 + 1 = 1501. When two queries
    // fail, the later error is told, as 53 is in the last case.
    for (const auto& [vecScript, iResult, nKept] : cases)
    {
        Script(vecScript);
        EXPECT_EQ(Search(Query(March1, March1 + 5 * Day)).iResult, iResult);
        // The error is kept with the channel's set as well as told, so a reader of the result can
        // see that the set is incomplete.
        EXPECT_EQ(Result().vecAllRecordFiles.at(0).iResult, iResult);
        EXPECT_EQ(Files().size(), nKept) << iResult;
    }
    EXPECT_TRUE(Logged(6, "'RecordQueryRecords' is failed. the rest error value is 51", QueryLabel));
}

TEST_F(SearchTest, SourceAndStreamTypeFollowRequestSettingsAndFallback)
{
    Store(March1, March1 + 9, RecordSource::Device);        // Of the main stream.
    using Asked = std::vector<std::pair<int32_t, int32_t>>; // Source and stream type of each query.
    const struct
    {
        const char* szCase;
        int32_t iSource, iSearchOrder;
        uint8_t bOwnStreamType;
        uint16_t nFallback;
        int32_t iFirstResult;
        Asked asked;
        int32_t iAnswered, iResult;
    } cases[] = {
        {"named source", 3, 0, 0, 100, 0, {{3, 1}}, 3, -107303},
        {"named source, own stream", 2, 0, 1, 100, 0, {{2, 2}}, 2, -107303},
        {"fallback", 1, 0, 0, 100, 0, {{3, 2}, {2, 1}}, 2, 0},
        {"fallback, own stream", 1, 0, 1, 100, 0, {{3, 2}, {2, 2}}, 2, -107303},
        {"device first", 1, 1, 0, 100, 0, {{2, 2}, {3, 1}}, 3, -107303},
        {"failure replaced", 1, 0, 0, 100, 50, {{3, 2}, {2, 1}}, 2, 0},
        {"fallback forbidden", 1, 0, 0, 2, 50, {{3, 2}}, 2, 50},
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.szCase);
        Talmer::VideoConfigInfo struSettings;
        struSettings.iSearchStreamType = StreamType::Main;
        struSettings.iSearchOrder = row.iSearchOrder;
        host.SetVideoConfig(struSettings);
        // The device keeps its value from row to row, so each row has to set the fallback anew. A
        // value of 2 stops the second query: the error 50 then stands, though the source told is
        // still 2.
        struDevice.nSearchFallback = row.nFallback;
        host.SetDevice(struDevice);
        RecordQueryParam struParam = Query(March1, March1 + Day, row.iSource);
        struParam.iStreamType = StreamType::Sub;
        struParam.bOwnStreamType = row.bOwnStreamType;
        platform.ClearCalls();
        // Only the first query is scripted. The fallback query gets a real answer, which is how a
        // success can take the place of the first error.
        Script({row.iFirstResult});

        const Param told = Search(struParam);
        Asked asked;
        for (const RecordQueryRecord& struQuery : Queries())
        {
            asked.emplace_back(struQuery.iRecordSource, struQuery.iStreamType);
        }
        EXPECT_EQ(asked, row.asked);
        // The source that is told and the source filed with the result have to agree.
        EXPECT_EQ(std::tuple(told.iRecordSource, Result().iRecordSource, told.iResult),
                  std::tuple(row.iAnswered, row.iAnswered, row.iResult));
    }
    EXPECT_TRUE(Logged(4, "Query center record is failed. the rest error value is 50", QueryLabel));
}

TEST_F(SearchTest, UnreadableSettingsMeanCentralStorageFirstAndLeaveTheStreamType)
{
    host.Withhold(StandIn::Lack::Settings);
    Search(Query(March1, March1 + Day, RecordSource::Automatic));
    Search(Query(March1, March1 + Day, RecordSource::Device));
    const auto vecQueries = Queries();
    // The automatic search makes two queries, central storage and then the fallback; the search by
    // named source makes one.
    ASSERT_EQ(vecQueries.size(), 3U);
    EXPECT_EQ(std::tie(vecQueries[0].iRecordSource, vecQueries[1].iStreamType), std::tuple(3, 1));
    // Query leaves the stream type at its default, and without settings to replace it the platform
    // receives 0. The page number is 0 here too, while the pages of central storage count from 1.
    EXPECT_EQ(std::tie(vecQueries[2].iStreamType, vecQueries[2].iPageNumber), std::tuple(0, 0));
}

TEST_F(SearchTest, ARepeatedAppendReplacesOnlyItsOwnChannelsSet)
{
    Store(March1, March1 + 9);
    Store(March1, March1 + 9, RecordSource::Center, OtherChannelId);
    RecordQueryParam struParam = Query(March1, March1 + Day);
    struParam.bAppend = 1;
    // The value iAppend is the index of the set an append was filed in. Both channels have the
    // same range and source, so the channel id alone tells the sets apart; the second round finds
    // indexes 0 and 1 again and adds no set.
    for (const auto& [szChannelId, iAppend] :
         {std::pair(ChannelId, 0), {OtherChannelId, 1}, {ChannelId, 0}, {OtherChannelId, 1}})
    {
        struParam.strChannelId = szChannelId;
        Search(struParam);
        EXPECT_EQ(Result().iAppend, iAppend);
    }
    ASSERT_EQ(Files().size(), 2U);
    EXPECT_EQ(Files()[0].strChannelId, ChannelId);
    EXPECT_TRUE(Logged(4, "Query repeat begin=1709251200 end=1709337600"));
}

TEST_F(SearchTest, ARepeatedAppendReplacesItsSetBehindOneThatEndsLater)
{
    Store(March1, March1 + 9);
    Store(March1 + 100, March1 + 109, RecordSource::Center, OtherChannelId);
    RecordQueryChannelsParam struChannels;
    // This order puts the set whose records end at March1 + 109 before the one that ends at March1
    // + 9. Placed by its end alone, the append would go to index 0, so the repeated set has to be
    // looked for first and replaced at index 1.
    struChannels.vecChannelIds = {OtherChannelId, ChannelId};
    struChannels.iRecordSource = RecordSource::Center;
    struChannels.tBeginTime = March1;
    struChannels.tEndTime = March1 + Day;
    pData->StartRecordQueryOfChannels(struChannels);
    RunAll();
    RecordQueryParam struParam = Query(March1, March1 + Day);
    struParam.bAppend = 1;
    for (int32_t iRound = 0; iRound < 2; ++iRound)
    {
        Search(struParam);
        ASSERT_EQ(Result().vecAllRecordFiles.size(), 2U);
        EXPECT_EQ(Result().iAppend, 1);
        EXPECT_EQ(RangesOf(Files()), (Ranges{{March1 + 100, March1 + 109}, {March1, March1 + 9}}));
    }
    EXPECT_TRUE(Logged(4, "Query repeat begin=1709251200 end=1709337600"));

    // Another range of the channel is no repeat: it goes before the first set that ends later.
    struParam.tBeginTime = March1 - 1;
    Search(struParam);
    EXPECT_EQ(Result().vecAllRecordFiles.size(), 3U);
    EXPECT_EQ(Result().iAppend, 0);
}

TEST_F(SearchTest, TheFirstAppendIntoAnEmptyResultTakesItsRange)
{
    RecordQueryParam struParam = Query(March1, March1 + Day);
    struParam.bAppend = 1;
    // Reads the result afresh at each use, so the same lambda shows the range after every step.
    const auto range = [&] { return std::pair(Result().tBeginTime, Result().tEndTime); };
    Search(struParam);
    EXPECT_EQ(range(), std::pair(March1, March1 + Day));

    struParam.tBeginTime = March1 + Day;
    struParam.tEndTime = March1 + 2 * Day;
    Search(struParam); // No record: the channel set is filed all the same, and the range widens.
    EXPECT_EQ(range(), std::pair(March1, March1 + 2 * Day));

    pData->ClearRecords();
    Search(struParam);
    EXPECT_EQ(range(), std::pair(March1 + Day, March1 + 2 * Day));

    // A merge keeps the range. A search of no channel files nothing, so an append after it takes its own range too.
    struParam.bMerge = 1;
    // The flag bAppend is still set here, and the merge takes precedence: the cleared result keeps
    // a range of 0 to 0.
    pData->ClearRecords();
    Search(struParam);
    EXPECT_EQ(range(), (std::pair<int64_t, int64_t>(0, 0)));
    pData->StartRecordQueryOfChannels({{}, RecordSource::Center, 0, 1, March1 - Day, March1});
    RunAll();
    struParam.bMerge = 0;
    Search(struParam);
    EXPECT_EQ(range(), std::pair(March1 + Day, March1 + 2 * Day));
}

TEST_F(SearchTest, AnAppendAfterABatchOrAlarmRecordsTakesItsOwnRange)
{
    Store(March1, March1 + 9);
    const auto alarmRecords = [&]
    {
        AnswerNext("ZORVA_QueryAlarmRecord",
                   [](RecordAnswer& struAnswer)
                   {
                       struAnswer.struHeader.iEntryCount = 1;
                       struAnswer.struEntries[0].tBeginTime = Utc(March1);
                       struAnswer.struEntries[0].tEndTime = Utc(March1 + 9);
                   });
        pData->QueryAlarmRecords(ChannelId);
    };
    const auto batch = [&] { pData->BatchStartRecordQuery({Query(March1, March1 + Day)}); };
    // Both ways leave sets in the result but no range. An append therefore cannot go by whether
    // there are sets; widening from 0 would give a range that begins at 0.
    const std::function<void()> leaveNoRange[] = {batch, alarmRecords};
    const auto range = [&] { return std::pair(Result().tBeginTime, Result().tEndTime); };
    for (const auto& leave : leaveNoRange)
    {
        // Clears what the previous round left, including its widened range.
        pData->ClearRecords();
        leave();
        RunAll();
        pData->SetRecordFilterAlarmTypes({}); // Alarm records reach the lookups once a filter is set.
        ASSERT_FALSE(Result().vecAllRecordFiles.empty());
        EXPECT_EQ(range(), (std::pair<int64_t, int64_t>(0, 0)));

        RecordQueryParam struParam = Query(March1 + Day, March1 + 2 * Day);
        struParam.bMerge = 1; // A merge keeps the range, as it did.
        Search(struParam);
        EXPECT_EQ(range(), (std::pair<int64_t, int64_t>(0, 0)));

        struParam.bMerge = 0;
        struParam.bAppend = 1;
        Search(struParam);
        EXPECT_EQ(range(), std::pair(March1 + Day, March1 + 2 * Day));
        struParam.tBeginTime = March1 - Day;
        struParam.tEndTime = March1;
        Search(struParam); // A later append widens it.
        // The two appended ranges do not touch, yet the result spans them both, with the day from
        // March1 to March1 + Day in between.
        EXPECT_EQ(range(), std::pair(March1 - Day, March1 + 2 * Day));
    }
}

TEST_F(SearchTest, AMergedRecordTakesItsPlaceByBegin)
{
    constexpr int64_t Hour = 3600;
    Store(March1 + Hour, March1 + Hour + 9);
    Store(March1 + 5 * Hour, March1 + 6 * Hour);
    Search(Query(March1, March1 + Day));
    // Begins together with the cached recording from 5:00 to 6:00 but ends sooner, so an equal
    // begin alone must not make it count as already present.
    store.Add({ChannelId, RecordSource::Center, Utc(March1 + 5 * Hour), Utc(March1 + 5 * Hour + 9), "second", 0, 2});
    Store(March1 + 4 * Hour + 1800, March1 + 5 * Hour + 1800);
    RecordQueryParam struParam = Query(March1, March1 + Day);
    struParam.bMerge = 1;
    // The merge finds four recordings, two of which are cached from the first search. Only the two
    // new ones may be added, or the list below would have six entries.
    EXPECT_EQ(Search(struParam).iResult, 0);

    const std::vector<RecordFileInfo> vecFiles = Files();
    EXPECT_EQ(RangesOf(vecFiles), (Ranges{{March1 + Hour, March1 + Hour + 9},
                                          {March1 + 4 * Hour + 1800, March1 + 5 * Hour + 1800},
                                          {March1 + 5 * Hour, March1 + 6 * Hour},
                                          {March1 + 5 * Hour, March1 + 5 * Hour + 9}}));
    EXPECT_EQ(vecFiles[3].strFileName, "second"); // Of equal begins, the merged one comes after the cached.
    // The last record in order of begin ends at 5:00:09. The latest end has to stay that of the
    // longer one before it.
    EXPECT_EQ(Result().vecAllRecordFiles.at(0).tLatestEndTime, March1 + 6 * Hour);

    // The lookups by time find it, the first that covers a time being the one that begins first.
    const auto nameAt = [&](int64_t tTime)
    {
        std::string strName;
        pData->GetRecordNameAt(static_cast<uint32_t>(tTime), &strName);
        return strName;
    };
    // At 4:30:01 the merged record is the only cover. At 5:00:01 three records cover the time and
    // the one from 4:30 wins, and at 5:30:01 that one has ended, so the one from 5:00 to 6:00 is
    // found.
    EXPECT_EQ(nameAt(March1 + 4 * Hour + 1801), "file" + std::to_string(March1 + 4 * Hour + 1800));
    EXPECT_EQ(nameAt(March1 + 5 * Hour + 1), "file" + std::to_string(March1 + 4 * Hour + 1800));
    EXPECT_EQ(nameAt(March1 + 5 * Hour + 1801), "file" + std::to_string(March1 + 5 * Hour));
    int64_t tNearest = 0;
    EXPECT_TRUE(pData->GetNearestTime(March1 + 4 * Hour, &tNearest, false));
    EXPECT_EQ(tNearest, March1 + 4 * Hour + 1800);
}

TEST_F(SearchTest, AMergeIntoASetWithoutRecordsKeepsWhatItFound)
{
    Search(Query(March1, March1 + Day));
    ASSERT_FALSE(pData->HasAnyRecord());
    // The later recording is stored first, yet the files have to come out by begin.
    Store(March1 + 20, March1 + 29);
    Store(March1 + 10, March1 + 19);
    RecordQueryParam struParam = Query(March1, March1 + Day);
    struParam.bMerge = 1;
    struParam.tEndTime = March1 + Day - 1; // Within the range of the set.
    EXPECT_EQ(Search(struParam).iResult, 0);
    EXPECT_TRUE(pData->HasAnyRecord());
    // The set changes from "no record" to 0 and gains a latest end, but keeps its own range: its
    // end stays at March1 + Day although the merge ended a second sooner.
    const ChannelRecordFiles struSet = Result().vecAllRecordFiles.at(0);
    EXPECT_EQ(std::tie(struSet.iResult, struSet.tLatestEndTime, struSet.tBeginTime, struSet.tEndTime),
              std::tuple(0, March1 + 29, March1, March1 + Day));
    EXPECT_EQ(RangesOf(Files()), (Ranges{{March1 + 10, March1 + 19}, {March1 + 20, March1 + 29}}));

    // Nothing is merged where the set's range does not hold the new one. A failed set takes the records and keeps
    // its failure.
    Search(Query(March1 + 100, March1 + 200));
    // The set covers March1 + 100 to March1 + 200 and the merge asks from March1, so its records
    // are not taken in. The search itself still succeeds and is told as 0.
    EXPECT_EQ(Search(struParam).iResult, 0);
    EXPECT_FALSE(pData->HasAnyRecord());
    platform.FailNext(QueryCall, 51);
    Search(Query(March1, March1 + Day));
    EXPECT_EQ(Search(struParam).iResult, 0);
    EXPECT_EQ(Result().vecAllRecordFiles.at(0).iResult, 51);
    EXPECT_EQ(Files().size(), 2U);
}

TEST_F(SearchTest, APartlyFailedAppendNeverDoublesRecords)
{
    // One recording in each of the three chunks, so the number of records shows which chunks were
    // kept.
    Store(March1, March1 + 9);
    Store(March1 + 4 * Day, March1 + 4 * Day + 9);
    Store(March1 + 7 * Day, March1 + 7 * Day + 9);
    RecordQueryParam struParam = Query(March1, March1 + 8 * Day);
    struParam.bAppend = 1;
    const struct
    {
        std::vector<int32_t> vecScript; // The three chunks.
        int32_t iTold, iKept;
        size_t nRecords;
    } steps[] = {{{0, 51, 51}, 51, 51, 1}, {{0, 0, 52}, 52, 52, 2}, {{0, 0, 0}, 0, 0, 3}, {{53, 0, 0}, 53, 0, 3}};
    // Each step replaces the single set instead of adding one: 1, then 2, then 3 records. In the
    // last step the first chunk fails, and the complete set is kept in preference to the partial
    // answer, so 53 is told while the set still has 0 and three records.
    for (const auto& [vecScript, iTold, iKept, nRecords] : steps)
    {
        Script(vecScript);
        EXPECT_EQ(Search(struParam).iResult, iTold);
        ASSERT_EQ(Result().vecAllRecordFiles.size(), 1U);
        EXPECT_EQ(std::tuple(Result().iAppend, Result().vecAllRecordFiles[0].iResult, Files().size()),
                  std::tuple(0, iKept, nRecords));
    }
}

TEST_F(SearchTest, APartlyFailedAppendFromAnotherSourceIsKeptBesideACompleteSet)
{
    Store(March1, March1 + 9);
    for (int64_t n = 1; n <= 3; ++n)
    {
        Store(March1 + 10 * n, March1 + 10 * n + 5, RecordSource::Device);
    }
    Search(Query(March1, March1 + 5 * Day));
    RecordQueryParam struParam = Query(March1, March1 + 5 * Day, RecordSource::Device);
    struParam.bAppend = 1;
    // The first chunk finds the three device recordings and the second fails. Because the complete
    // set came from central storage, the partial one does not repeat it and is filed as a second
    // set, making 1 + 3 = 4 files.
    Script({0, 51});
    EXPECT_EQ(Search(struParam).iResult, 51);
    ASSERT_EQ(Result().vecAllRecordFiles.size(), 2U);
    EXPECT_EQ(std::tuple(Result().vecAllRecordFiles[0].iResult, Result().vecAllRecordFiles[1].iResult, Files().size()),
              std::tuple(0, 51, 4U));
}

TEST_F(SearchTest, APartlyFailedAppendIsRepeatedByTheSameSearchOrByRecordsOfTheSameSources)
{
    constexpr int32_t Auto = RecordSource::Automatic;
    const struct
    {
        const char* szCase;
        int32_t iFirstSource;
        std::vector<int32_t> vecFirstScript; // Query by query: each chunk asks central storage, then the device.
        int32_t iSecondSource;
        std::vector<int32_t> vecSecondScript;
        size_t nSets, nRecords;
    } cases[] = {
        {"a retry that falls back elsewhere", Auto, {0, 51, 51}, Auto, {}, 1, 2},
        {"a retry that fails alike", Auto, {0, 51, 51}, Auto, {0, 51, 51}, 1, 1},
        {"records of the same source, asked by name", Auto, {0, 51, 51}, RecordSource::Center, {}, 1, 1},
        {"records of two sources, then of one", Auto, {0, 0, 0, 51, 51}, RecordSource::Device, {}, 2, 3},
    };
    Store(March1, March1 + 9);
    Store(March1 + 4 * Day, March1 + 4 * Day + 9, RecordSource::Device); // In the second of three chunks.
    // With {0, 51, 51} the first chunk finds its record in central storage, so the device is not
    // asked, and both queries of the second chunk fail. With {0, 0, 0, 51, 51} the second chunk
    // falls back to the device and finds its record, and the third fails. That set has records of
    // two sources, so a search of the device alone does not repeat it.
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.szCase);
        // Starts each case without sets, as a leftover one could be taken for the first append's
        // earlier try.
        Recreate();
        RecordQueryParam struParam = Query(March1, March1 + 8 * Day, row.iFirstSource);
        struParam.bAppend = 1;
        Script(row.vecFirstScript);
        EXPECT_EQ(Search(struParam).iResult, 51);
        struParam.iRecordSource = row.iSecondSource;
        Script(row.vecSecondScript);
        Search(struParam);
        EXPECT_EQ(std::pair(Result().vecAllRecordFiles.size(), Files().size()), std::pair(row.nSets, row.nRecords));
    }
}

TEST_F(SearchTest, NoFurtherChunkIsAskedForAfterANewerSearchOrADestroy)
{
    // The order matters: the destroy has to come last because it leaves no object for a further
    // round. The empty batch counts as a newer search but tells nothing itself.
    const std::function<void()> interruptions[] = {[&] { pData->BatchStartRecordQuery({}); }, [&] { pData.reset(); }};
    for (const auto& interrupt : interruptions)
    {
        platform.ClearCalls();
        // Thirty days make ten chunks. The interruption comes while the first is being answered,
        // so a count of one query shows that the loop checks again before going on.
        pData->StartRecordQuery(Query(March1, March1 + 30 * Day));
        platform.DuringNext(QueryCall, interrupt);
        EXPECT_THAT(Told(), IsEmpty());
        EXPECT_EQ(Queries().size(), 1U);
    }
}

TEST_F(SearchTest, OfTwoQueriesAtOnceTheNewerIsAnswered)
{
    // With an empty range the search fails before it reaches the platform, so the race is about
    // the sequence numbers and not about the time a query takes.
    const std::function<uint32_t()> queries[] = {[&] { return pData->StartRecordQuery(Query(March1, March1)); },
                                                 [&] { return pData->QueryAlarmRecords(ChannelId); },
                                                 [&] { return pData->QueryRecordMonthStatus(Query(March1, 0)); }};
    for (const auto& query : queries)
    {
        for (int32_t iRound = 0; iRound < RacingRounds; ++iRound)
        {
            const uint32_t iNewer = NewerOfTwoAtOnce(query);
            const std::vector<Param> vecTold = Told();
            ASSERT_FALSE(vecTold.empty());
            // The older query may also have been told, provided that came first. What counts is
            // that the newer one has the last word; many rounds are needed since one may not hit
            // the overlap.
            ASSERT_EQ(vecTold.back().iSequence, iNewer);
        }
    }
}

TEST_F(SearchTest, ALateAnswerChangesNoCacheAndQueuedOnesAreDropped)
{
    Store(March1, March1 + 9);
    // Begins one second after the first search's range ends, so the files show which of the two
    // searches filled the cache.
    Store(March1 + Day + 1, March1 + Day + 9);
    pData->StartRecordQueryOfChannels({{ChannelId, OtherChannelId}, 3, 0, 1, March1, March1 + Day});
    // The newer search starts inside the first channel's query. That answer is then too late, and
    // the second channel's job is dropped unasked: two queries in total, and both notifications
    // belong to sequence 2.
    platform.DuringNext(QueryCall, [&] { pData->StartRecordQuery(Query(March1 + Day, March1 + 2 * Day)); });
    RunAll();

    EXPECT_EQ(Queries().size(), 2U);
    EXPECT_THAT(recorder.Each(&Param::iSequence), ElementsAre(2, 2));
    EXPECT_EQ(RangesOf(Files()), (Ranges{{March1 + Day + 1, March1 + Day + 9}}));
}

TEST_F(SearchTest, DestroyEndsQueuedAndRunningSearchesSilently)
{
    pData->StartRecordQueryOfChannels({{ChannelId, OtherChannelId}, 1, 0, 1, March1, March1 + Day});
    platform.DuringNext(QueryCall, [&] { pData.reset(); });
    // Runs the first channel's job alone, and the destroy happens within its query. The job of the
    // second channel has to be gone from the pool afterwards.
    host.Pool().RunOne();
    EXPECT_EQ(host.Pool().Size(), 0U);
    EXPECT_THAT(Told(), IsEmpty());
}

TEST_F(SearchTest, WithoutAGroupManagerOnlyWhatNeedsNoDeviceRuns)
{
    pPlugin->RemoveResourceManager(host.GroupManager());
    // The object is made anew after the removal, so it has no group manager from the start.
    Recreate();
    const PlaybackFileParam struFile;
    EXPECT_EQ(pData->StartRecordQuery(Query(March1, March1 + Day)), 1U);
    EXPECT_EQ(pData->QueryOssFileExist(ChannelId, &struFile, 5), 5U);
    pData->DeleteRecord({ChannelId, "file"});
    // Three requests were made and exactly one notification may come. The search still returns its
    // sequence number and the file check hands back the 5 it was given, but both end in a log
    // entry without telling the observer.
    ToldOnce(RecordDataKind::Deleted);
    EXPECT_TRUE(Logged(6, "m_pGroupManager is NULL"));
    EXPECT_TRUE(Logged(6, "m_pIGroupManager is NULL"));
}

class ThreadedSearchTest : public RecordDataTest
{
protected:
    // Jobs run on real threads here, so notifications can arrive while the test's own thread is
    // inside a call.
    ThreadedSearchTest() : RecordDataTest(StandIn::Mode::Threaded) {}
};

TEST_F(ThreadedSearchTest, OnlyTheLastOfManySearchesIsFiledWhileOthersRead)
{
    RecordQueryChannelsParam struParam{{}, 3, 0, 1, March1, March1 + Day};
    for (int32_t i = 0; i < 6; ++i)
    {
        struParam.vecChannelIds.push_back("dev1$1$0$" + std::to_string(i));
        Store(March1 + 100 * i, March1 + 100 * i + 9, RecordSource::Center, struParam.vecChannelIds.back());
    }
    const auto read = [&](const Param&)
    {
        RecordedSegment segment;
        pData->GetNextSegment(March1, &segment);
    };
    // Reads the records from within a notification while the test's thread starts searches and
    // reads too, so filing and reading can overlap.
    recorder.onNotify = read;
    uint32_t iLast = 0;
    for (size_t nRound = 0; nRound < 10; ++nRound)
    {
        iLast = pData->StartRecordQueryOfChannels(struParam);
        // A finished search tells seven times, for six channels and the whole. Waiting for a total
        // of just nRound + 1 lets the next search start while this one may still have channels to
        // go.
        ASSERT_TRUE(runtime.RunUntil([&] { return recorder.All().size() > nRound; }));
        read({});
    }
    const Param last = Told().back();
    EXPECT_EQ(std::tie(last.iKind, last.iSequence), std::tuple(2, iLast));
    // One record per channel: nothing from the nine earlier searches is left over or doubled.
    EXPECT_EQ(Files().size(), 6U);
}

TEST_F(ThreadedSearchTest, ObserverMayDestroyTheObjectWhileTheSearchThatToldItGoesOverItsChannels)
{
    // Two channels are the fewest that leave one to go over after the first answer has destroyed
    // the object.
    RecordQueryChannelsParam struParam{{ChannelId, OtherChannelId}, 3, 0, 1, March1, March1 + Day};
    DestroyOnTheFirstAnswerDuringTheCall(pData, recorder);
    pData->StartRecordQueryOfChannels(struParam);
    RunAll();
    // The first channel's answer is the only one told; neither the second channel nor the whole
    // search is reported once the object is gone.
    EXPECT_EQ(recorder.All().size(), 1U);
    // The channels after the destroy are not asked for, so nothing misses the manager that UnInit forgot.
    EXPECT_FALSE(LogContains("m_pGroupManager is NULL"));
}

} // namespace
} // namespace Kelvane::Testing
