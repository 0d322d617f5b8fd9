// Queries, paging, reads and pushes.

#include "RecordLock/LockTest.h"
#include "Support/Slots.h"

#include <Brennic/LockMessages.h>

#include <cstring>
#include <limits>

namespace Kelvane::Testing
{
namespace
{

using testing::Pair;

constexpr char QueryCall[] = "ZORVA_QueryLockRecord";

class LockCacheTest : public LockTest
{
protected:
    /// Each page's lock ids, after a check of its count.
    std::vector<std::vector<std::string>> CachedIds()
    {
        std::vector<std::vector<std::string>> vecPages;
        for (const RecordLockGroup& struPage : Cache().vecLockGroups)
        {
            EXPECT_EQ(static_cast<size_t>(struPage.iLockCount), struPage.vecLockInfos.size());
            vecPages.emplace_back();
            for (const RecordLockInfo& struLock : struPage.vecLockInfos)
            {
                vecPages.back().push_back(struLock.strLockId);
            }
        }
        return vecPages;
    }

    StandIn::Lock struStored{ChannelId,
                             Utc(March5 + Hour),
                             Utc(March5 + 2 * Hour),
                             "remark",
                             "a.rec",
                             4,
                             77,
                             Utc(March5 + 3 * Hour),
                             "short",
                             "long"};
    RecordLockInfo struExpected{4,
                                "77",
                                ChannelId,
                                "2024-03-05 01:00:00",
                                March5 + Hour,
                                "2024-03-05 02:00:00",
                                "2024-03-05 03:00:00",
                                "short",
                                "long",
                                "remark",
                                "1",
                                "a.rec",
                                "",
                                SdkHandle};
};

TEST_F(LockCacheTest, SlotsKeepTheirOrder)
{
    EXPECT_EQ(SlotsOf(&IRecordLock::GetObjectId, &IRecordLock::OperateRecordLock, &IRecordLock::QueryRecordLocks,
                      &IRecordLock::GetRecordLockInfo, &IRecordLock::GetRecordLockGroups,
                      &IRecordLock::SetRecordLockOption, &IRecordLock::GetRecordLockOption,
                      &IRecordLock::RegisterObserver, &IRecordLock::UnRegisterObserver),
              SlotRange(1, 9));
}

TEST_F(LockCacheTest, QueryAsksInUtcAndCachesTheLocksOnTheTimeline)
{
    locks.Save(struStored);
    locks.Save({ChannelId, Utc(March5 + 2 * Day), Utc(March5 + 3 * Day)});
    EXPECT_EQ(Query(March5, March5 + Day), 1U);
    EXPECT_THAT(host.Pool().Keys(), ElementsAre("CRecordLock" + std::to_string(pLock->GetObjectId())));
    EXPECT_EQ(Fields(ExpectOne(1, 0, "", 1, 0)), Fields({1, "", "", "", 0, "", "", "", "", "", "", "", "", -1}));

    const LockQueryRecord struAsked{{}, "ref", "dev1$1$0$3", 2, {}, Utc(March5), Utc(March5 + Day), "why", {}};
    EXPECT_TRUE(WasCalledWith(platform, QueryCall, struAsked));
    EXPECT_THAT(Cache(), testing::FieldsAre(2, March5, March5 + Day,
                                            ElementsAre(testing::FieldsAre(0, 1, ChannelId, testing::SizeIs(1),
                                                                           "2024-03-05 00:00:00")),
                                            0, "", 0));
    RecordLockInfo struLock;
    EXPECT_TRUE(pLock->GetRecordLockInfo(1, &struLock));
    EXPECT_FALSE(pLock->GetRecordLockInfo(2, &struLock));
    EXPECT_FALSE(pLock->GetRecordLockInfo(1, nullptr));
    EXPECT_EQ(Fields(struLock), Fields(struExpected));
}

TEST_F(LockCacheTest, RangeThatIsOpenAtEitherEndAsksForAllTime)
{
    for (const auto& [tBegin, tEnd, szPageTime, bOpenEnded] :
         {std::tuple<int64_t, int64_t, const char*, int>{-1, -1, "", 1},
          {-1, March5, "", 0},
          {March5, -1, "2024-03-05 00:00:00", 0}})
    {
        Load(tBegin, tEnd);
        const auto struAsked = platform.Calls(QueryCall).back().Record<LockQueryRecord>(1);
        EXPECT_THAT(std::pair(struAsked.tBeginTime, struAsked.tEndTime), Pair(0, 0));
        EXPECT_EQ(Cache().vecLockGroups.at(0).strPageTime, szPageTime);
        EXPECT_EQ(Cache().bOpenEnded, bOpenEnded);
    }
    Load(-1, -1);
    Query(March5, March5 + Day);
    EXPECT_THAT(Cache(), testing::FieldsAre(2, March5, March5 + Day, IsEmpty(), -1, "", 1));
}

TEST_F(LockCacheTest, EmptyAndFailedAnswersAreNotifiedAndKeptAsPages)
{
    locks.Save(struStored);
    const auto expectPage = [&](const StandIn::CPlatform::Script& script, int32_t iPageResult)
    {
        platform.OnNextCall(QueryCall, script);
        const uint32_t iQueryId = Query(March5, March5 + Day);
        ExpectOne(1, 0, "", iQueryId, 0);
        EXPECT_EQ(Cache().vecLockGroups.at(0).iResult, iPageResult);
        EXPECT_THAT(CachedIds(), ElementsAre(IsEmpty()));
    };
    expectPage([](auto&, auto& proceed) { return proceed() + 31; }, -107312);
    EXPECT_TRUE(Logged(6, "'ZORVA_QueryLockRecord' is failed. the error rest value is 31",
                       "Kelvane::CRecordLock::RecordQueryLockInfos"));
    expectPage([](auto&, auto&) { return 0; }, -107312);
    EXPECT_TRUE(Logged(6, "Can not Get Enough Memory"));
    expectPage(
        [](const StandIn::CCall& call, auto& proceed)
        {
            proceed();
            (*call.Pointer<LockQueryAnswer**>(2))->iCount = -5;
            return 0;
        },
        -107313);
}

TEST_F(LockCacheTest, PagingMovesTheCachedRange)
{
    constexpr int64_t Min = std::numeric_limits<int64_t>::min();
    constexpr int64_t Max = std::numeric_limits<int64_t>::max();
    using Range = std::pair<int64_t, int64_t>;
    const struct
    {
        const char* szCase;
        Range cached, page, after;
        bool bAnswered;
    } cases[] = {
        {"inside", {100, 200}, {100, 200}, {100, 200}, false},
        {"a moment at the begin", {100, 200}, {100, 100}, {100, 200}, false},
        {"over the begin", {100, 200}, {50, 101}, {100, 200}, false},
        {"over the end", {100, 200}, {199, 300}, {100, 200}, false},
        {"before, seven days", {Day, 7 * Day}, {0, Day}, {0, 7 * Day}, true},
        {"before, longer", {Day, 7 * Day + 1}, {0, Day}, {0, 6 * Day + 1}, true},
        {"after, seven days", {0, 6 * Day}, {6 * Day, 7 * Day}, {0, 7 * Day}, true},
        {"after, longer", {0, 6 * Day}, {6 * Day, 7 * Day + 1}, {Day, 7 * Day + 1}, true},
        {"empty cache", {0, 0}, {March5, March5 + Day}, {Day, March5 + Day}, true},
        {"no overflow", {0, Max}, {Min, 0}, {Min, Max - Day}, true},
    };
    for (const auto& [szCase, cached, page, after, bAnswered] : cases)
    {
        SCOPED_TRACE(szCase);
        Load(cached.first, cached.second);
        Query(page.first, page.second, 1);
        EXPECT_EQ(Range(Cache().tBeginTime, Cache().tEndTime), after);
        RunAll();
        EXPECT_EQ(recorder.Take().size(), bAnswered ? 1U : 0U);
        EXPECT_EQ(Cache().iPageIndex, bAnswered ? 1 : 0);
    }
}

TEST_F(LockCacheTest, EighthPagePushesOutTheOldestWhateverTheDirection)
{
    for (int64_t nPage = 0; nPage < 8; ++nPage)
    {
        EXPECT_EQ(Cache().strDroppedPageTime, "");
        Load(March5 - nPage * Day, March5 - (nPage - 1) * Day, nPage > 0);
    }
    EXPECT_EQ(Cache().iPageIndex, 6);
    EXPECT_EQ(Cache().strDroppedPageTime, "2024-03-05 00:00:00");
    EXPECT_EQ(Cache().vecLockGroups.front().strPageTime, "2024-03-04 00:00:00");
    Query(March5 - 8 * Day, March5 - 7 * Day, 1);
    EXPECT_EQ(Cache().strDroppedPageTime, "");
}

TEST_F(LockCacheTest, NewerQueryDropsQueuedAndLateAnswers)
{
    Query(0, 1);
    Query(2, 3);
    platform.DuringNext(QueryCall, [&] { Query(March5, March5 + Day); });
    ExpectOne(1, 0, "", 3, 0);
    EXPECT_EQ(platform.Calls(QueryCall).size(), 2U);
    ASSERT_EQ(Cache().vecLockGroups.size(), 1U);
    EXPECT_EQ(Cache().vecLockGroups[0].strPageTime, "2024-03-05 00:00:00");
}

TEST_F(LockCacheTest, ReadingOneChannelAppendsItsPages)
{
    Load(0, 10);
    Load(10, 20, 1, OtherChannelId);
    Load(20, 30, 1);
    RecordLockGroupSet struOut{9, 9, 9, {{}}, 9, "kept", 9};
    EXPECT_TRUE(pLock->GetRecordLockGroups(&struOut, "unknown"));
    EXPECT_THAT(struOut, testing::FieldsAre(9, 9, 9, testing::SizeIs(1), 9, "kept", 9));
    EXPECT_TRUE(pLock->GetRecordLockGroups(&struOut, ChannelId));
    EXPECT_THAT(struOut, testing::FieldsAre(2, 0, 30, testing::SizeIs(3), 9, "kept", 0));
    EXPECT_TRUE(pLock->GetRecordLockGroups(nullptr, ""));
    EXPECT_TRUE(pLock->GetRecordLockGroups(nullptr, ChannelId));
}

TEST_F(LockCacheTest, OptionIsKept)
{
    uint8_t bOption = 9;
    pLock->GetRecordLockOption(nullptr);
    pLock->GetRecordLockOption(&bOption);
    EXPECT_EQ(bOption, 0);
    EXPECT_TRUE(pLock->SetRecordLockOption(3));
    pLock->GetRecordLockOption(&bOption);
    EXPECT_EQ(bOption, 3);
}

TEST_F(LockCacheTest, PushesAddToTheChannelsFirstPageAndRemoveWhatIsCached)
{
    Load(0, 10, 0, OtherChannelId);
    Load(10, 20, 1);
    Load(20, 30, 1);
    locks.SaveElsewhere(struStored);
    locks.SaveElsewhere({"dev1$1$0$5"});
    struExpected.strFileName.clear();
    EXPECT_EQ(Fields(ExpectOne(2, 0, "", 0, 1)), Fields(struExpected));
    EXPECT_THAT(CachedIds(), ElementsAre(IsEmpty(), ElementsAre("1"), IsEmpty()));

    locks.RemoveElsewhere({2, 1});
    EXPECT_EQ(Fields(ExpectOne(2, 0, "", 0, 3)), Fields(struExpected));
    EXPECT_THAT(CachedIds(), testing::Each(IsEmpty()));
}

TEST_F(LockCacheTest, PushesReplaceAndRemoveACachedLockOnEveryPageThatHasIt)
{
    struStored.tEndTime += Day;
    struStored.iId = locks.Save(struStored);
    Load(March5 - Day, March5);
    Load(March5, March5 + Day, 1);
    Load(March5 + Day, March5 + 2 * Day, 1);
    struStored.strRemark = "changed";
    locks.SaveElsewhere(struStored);
    ExpectOne(2, 0, "", 0, 1);
    ASSERT_THAT(CachedIds(), ElementsAre(IsEmpty(), ElementsAre("1"), ElementsAre("1")));
    EXPECT_EQ(Cache().vecLockGroups[1].vecLockInfos[0].strRemark, "changed");
    EXPECT_EQ(Cache().vecLockGroups[2].vecLockInfos[0].strRemark, "changed");

    locks.RemoveElsewhere({struStored.iId});
    ExpectOne(2, 0, "", 0, 3);
    EXPECT_THAT(CachedIds(), testing::Each(IsEmpty()));
}

TEST_F(LockCacheTest, MalformedPushesAreIgnoredAndTextsEndWithTheirField)
{
    Load(0, 10);
    Brennic::LockMadePayload struMade{1, 2, "dev1$1$0$3", "5", "6 s", "never", "", "long", "", "x7"};
    const Brennic::LockIdText szIds[] = {"x7"};
    const Brennic::LocksRemovedPayload struRemovals[] = {{-1, {}, szIds}, {1, {}, nullptr}, {1, {}, szIds}};
    host.PushLoginState(240, &struMade);
    std::memset(struMade.szStampTime, '9', sizeof(struMade.szStampTime));
    host.PushLoginState(240, &struMade);
    EXPECT_TRUE(Logged(6, "a pushed lock has an unreadable time"));
    std::strcpy(struMade.szStampTime, "7");
    host.PushLoginState(242, &struMade);
    host.PushLoginState(240, nullptr);

    std::memset(struMade.szShortText, 's', sizeof(struMade.szShortText));
    host.PushLoginState(240, &struMade);
    host.PushLoginState(241, &struRemovals[0]);
    host.PushLoginState(241, &struRemovals[1]);
    RecordLockInfo struLock = ExpectOne(2, 0, "", 0, 1);
    EXPECT_EQ(struLock.strShortText, std::string(64, 's'));
    EXPECT_TRUE(pLock->GetRecordLockInfo(0, &struLock)) << "an id without leading digits reads as 0";
    host.PushLoginState(241, &struRemovals[2]);
    ExpectOne(2, 0, "", 0, 3);
}

} // namespace
} // namespace Kelvane::Testing
