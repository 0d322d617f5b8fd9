// Lock, unlock and forced unlock.

#include "RecordLock/LockTest.h"

#include <StandIn/Recordings.h>

#include <cstring>
#include <limits>

namespace Kelvane::Testing
{
namespace
{

constexpr char Begin[] = "2024-03-05 00:00:00";
constexpr char End[] = "2024-03-05 01:00:00";

class LockOperateTest : public LockTest
{
protected:
    int32_t Operate(int32_t iOperation, const std::list<RecordLockFileItem>& listFiles = {})
    {
        return pLock->OperateRecordLock({listItems, 6, iOperation, "ref", "long", "short", "remark", listFiles});
    }

    std::list<RecordLockItem> listItems{{"1", ChannelId, March5, March5 + Hour}};
    const RecordLockFileItem struFile{"a.rec", March5, March5 + Hour, OtherChannelId};
};

TEST_F(LockOperateTest, RefusalsPostNothing)
{
    for (const int32_t iOperation : {0, 3, 5})
    {
        EXPECT_EQ(Operate(iOperation), -1);
    }
    EXPECT_EQ(Operate(1, {{}, {}}), -1) << "only unnamed files";
    listItems.clear();
    for (const int32_t iOperation : {1, 2, 4})
    {
        EXPECT_EQ(Operate(iOperation, {struFile}), -1);
    }
    EXPECT_EQ(host.Pool().Size(), 0U);
}

TEST_F(LockOperateTest, WithoutEitherManagerOnlyUnlocksGoOn)
{
    for (auto* pMissing :
         std::initializer_list<VeskPluginAPI::IAbstractResourceManager*>{host.UserManager(), host.GroupManager()})
    {
        pPlugin->RemoveResourceManager(pMissing);
        Recreate();
        pPlugin->AddResourceManager(pMissing);
        EXPECT_EQ(Operate(1), -1);
        EXPECT_EQ(Query(0, 10), 1U);
        EXPECT_EQ(Operate(2), 0);
        locks.SaveElsewhere({ChannelId});
        ExpectOne(0, 0, ChannelId, 0, 2);
    }
    EXPECT_TRUE(Logged(6, "m_pGroupManager is NULL!",
                       "Kelvane::CRecordLock::AddSaveRecordLockToMessageLoopForPlayBackRestSDK"));
    EXPECT_TRUE(Logged(6, "m_pGroupManager is NULL!",
                       "Kelvane::CRecordLock::AddQueryRecordLockToMessageLoopForPlayBackRestSDK"));
}

TEST_F(LockOperateTest, LockByTimeTakesTheFirstItemAndLeavesTheCacheAlone)
{
    Load(March5, March5 + Day);
    listItems.push_back({"", OtherChannelId, 1, 2});
    EXPECT_EQ(Operate(1), 0);
    EXPECT_EQ(Fields(ExpectOne(0, 0, "", 0, 1)),
              Fields({6, "ref", ChannelId, Begin, March5, End, "", "short", "long", "remark", "1", "", "", SdkHandle}));
    EXPECT_TRUE(WasCalledWith(platform, "ZORVA_LockRecord",
                              LockByTimeRecord{"dev1$1$0$3", 6, {}, Utc(March5), Utc(March5 + Hour), "remark", {}}));
    EXPECT_THAT(Cache().vecLockGroups.at(0).vecLockInfos, IsEmpty());
}

TEST_F(LockOperateTest, ALockByTimeOfNoTimeARecordingCanHaveIsRefusedWithoutThePlatform)
{
    constexpr int64_t Min = std::numeric_limits<int64_t>::min();
    constexpr int64_t Max = std::numeric_limits<int64_t>::max();
    struct LockCase
    {
        int64_t tBegin, tEnd;
        int32_t iResult;
        std::pair<int64_t, int64_t> sent; ///< (0, 0) when nothing is asked.
    };
    const LockCase cases[] = {
        {-100, -50, ResultCode::Refused, {}},
        {Min, Min + 1, ResultCode::Refused, {}},
        {LatestRecordTime + 1, Max, ResultCode::Refused, {}},
        {March5 + 1, March5, ResultCode::Refused, {}}, // Reversed.
        {-100, March5, 0, {Utc(EarliestRecordTime), Utc(March5)}},
        {-100, EarliestRecordTime, 0, {Utc(EarliestRecordTime), Utc(EarliestRecordTime)}},
        {March5, Max, 0, {Utc(March5), Utc(LatestRecordTime)}},
        {LatestRecordTime, Max, 0, {Utc(LatestRecordTime), Utc(LatestRecordTime)}},
        {March5, March5, 0, {Utc(March5), Utc(March5)}},
    };
    for (const LockCase& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.tBegin) + " " + std::to_string(c.tEnd));
        platform.ClearCalls();
        listItems = {{"", ChannelId, c.tBegin, c.tEnd}};
        EXPECT_EQ(Operate(1), 0);
        EXPECT_EQ(ExpectOne(0, c.iResult, "", 0, 1).strLockId.empty(), c.iResult != 0);
        const auto vecCalls = platform.Calls("ZORVA_LockRecord");
        if (c.iResult != 0)
        {
            EXPECT_TRUE(vecCalls.empty());
            continue;
        }
        ASSERT_EQ(vecCalls.size(), 1U);
        const auto struRecord = vecCalls[0].Record<LockByTimeRecord>(1);
        EXPECT_EQ(std::pair(struRecord.tBeginTime, struRecord.tEndTime), c.sent);
    }
}

TEST_F(LockOperateTest, ALongRemarkIsCutAfterItsLastWholeCharacter)
{
    std::string strRemark;
    for (int32_t i = 0; i < 3000; ++i)
    {
        strRemark += "\u00E9";
    }
    EXPECT_EQ(pLock->OperateRecordLock({listItems, 6, 1, "ref", "long", "short", strRemark, {}}), 0);
    RunAll();
    const std::vector<StandIn::CCall> vecCalls = platform.Calls("ZORVA_LockRecord");
    ASSERT_EQ(vecCalls.size(), 1U);
    const auto& struRecord = *reinterpret_cast<const LockByTimeRecord*>(vecCalls.back().Text(1).data());
    EXPECT_EQ(std::string(struRecord.szRemark, strnlen(struRecord.szRemark, sizeof(struRecord.szRemark))),
              strRemark.substr(0, 126));
}

TEST_F(LockOperateTest, FilesAreLockedOnTheFirstItemsChannelAndUnlockedOnTheirOwn)
{
    platform.Service<StandIn::CRecordings>().Add({ChannelId, RecordSource::Center, 10, 20, "a.rec"});
    listItems = {{"9", ChannelId, 1, 2}};
    EXPECT_EQ(Operate(1, {{}, struFile}), 0);
    EXPECT_EQ(Fields(ExpectOne(0, 0, "", 0, 1)), Fields({6, "ref", ChannelId, Begin, March5, End, "", "short", "long",
                                                         "remark", "", "a.rec", "1", SdkHandle}));
    EXPECT_TRUE(WasCalledWith(platform, "ZORVA_LockRecordFile", LockByFileRecord{"dev1$1$0$3", "a.rec", {}}));

    listItems.front().strChannelId = OtherChannelId;
    EXPECT_EQ(Operate(2, {{"a.rec", March5, March5 + Hour, ChannelId}}), 0);
    EXPECT_EQ(Fields(ExpectOne(0, 0, ChannelId, 0, 2)),
              Fields({6, "ref", ChannelId, Begin, 0, End, "", "short", "", "remark", "", "a.rec", "", SdkHandle}));
    EXPECT_THAT(locks.All(), IsEmpty());
}

TEST_F(LockOperateTest, UnlockSendsTheReadableIdsInOneCallAndAnswersEveryItem)
{
    for (int32_t iLock = 0; iLock < 3; ++iLock)
    {
        locks.Save({ChannelId});
    }
    listItems.clear();
    const std::vector<std::string> vecIds{"3", "", "2x", "4294967298", "1"};
    for (const std::string& strId : vecIds)
    {
        listItems.push_back({strId, "of " + strId});
    }
    EXPECT_EQ(Operate(2), 0);
    RunAll();
    EXPECT_THAT(recorder.Each(&Param::iResult), ElementsAre(0, -1, -1, -1, 0));
    EXPECT_EQ(recorder.All().at(4).strChannelId, "of 1");
    EXPECT_EQ(recorder.All().at(4).struLockInfo.strLockId, "1");
    ASSERT_EQ(platform.Calls().size(), 1U);
    EXPECT_EQ(platform.Calls()[0].Int(2), 2);
    EXPECT_THAT(locks.All(), ElementsAre(testing::Field(&StandIn::Lock::iId, 2)));
}

TEST_F(LockOperateTest, UnlocksThatCannotBeSentAreAnsweredWithoutThePlatform)
{
    EXPECT_EQ(Operate(2, {{"", 0, 0, ChannelId}, {"a.rec", 0, 0, ""}}), 0);
    RunAll();
    EXPECT_THAT(recorder.Each(&Param::iResult), ElementsAre(-1, -4));
    recorder.Take();

    listItems.push_front({"1", OtherChannelId, -5, 60});
    EXPECT_EQ(Operate(4, {struFile}), 0);
    EXPECT_EQ(Fields(ExpectOne(0, -3, OtherChannelId, 0, 2)),
              Fields({6, "", OtherChannelId, "-5", 0, "60", "", "", "", "", "", "", "", -1}));
    EXPECT_THAT(platform.CallNames(), IsEmpty());
}

TEST_F(LockOperateTest, PlatformFailuresAreLoggedAndNotified)
{
    platform.Fail(StandIn::CPlatform::AnyCall, 31);
    Operate(1);
    EXPECT_EQ(ExpectOne(0, 31, "", 0, 1).strLockId, "");
    Operate(1, {struFile});
    EXPECT_EQ(ExpectOne(0, 31, "", 0, 1).strFileLockId, "");
    Operate(2);
    ExpectOne(0, 31, ChannelId, 0, 2);
    Operate(2, {struFile});
    ExpectOne(0, 31, OtherChannelId, 0, 2);
    for (const std::string strCall : {"LockRecord", "LockRecordFile", "UnlockRecord", "UnlockRecordFile"})
    {
        EXPECT_TRUE(Logged(6, "'ZORVA_" + strCall + "' is failed. the error rest value is 31"));
    }
}

TEST_F(LockOperateTest, AcceptedChangesSurviveAQueryButNotADestroy)
{
    for (const auto& [iOperation, iAnsweredAs] : {std::pair{1, 1}, {2, 2}, {4, 2}})
    {
        Operate(iOperation);
        Query(March5, March5 + Day);
        RunAll();
        EXPECT_THAT(recorder.Each(&Param::iOperation), ElementsAre(iAnsweredAs, 0));
        EXPECT_EQ(Cache().vecLockGroups.at(0).iLockCount, iOperation == 1 ? 1 : 0);
        recorder.Take();
    }
    Operate(1);
    pLock.reset();
    EXPECT_EQ(host.Pool().Size(), 0U);
}

} // namespace
} // namespace Kelvane::Testing
