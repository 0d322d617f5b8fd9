#include "Support/PluginTest.h"
#include "Support/Recorder.h"
#include "Support/SentRecord.h"
#include "Support/Slots.h"

#include <Brennic/TagMessages.h>
#include <Kelvane/IRecordTag.h>
#include <StandIn/Tags.h>
#include <ZORVA/RecordTag.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <tuple>

namespace Kelvane::Testing
{
namespace
{

using testing::_;
using testing::FieldsAre;
using testing::SizeIs;
using Param = IRecordTagObserver::Param;

constexpr char OtherChannelId[] = "dev1$1$0$4";
constexpr char QueryCall[] = "ZORVA_QueryRecordTag";
constexpr int64_t Noon = 1'709'640'000;

// make_tuple copies the values, so Cached() can return the fields of a local tag; a tuple of
// references would dangle there.
auto Fields(const RecordTagInfo& struTag)
{
    return std::make_tuple(struTag.iTagId, struTag.tTagTime, struTag.iTagSpare, struTag.strTagText1, struTag.iTagValue1,
                           struTag.iTagValue2, struTag.iTagValue3, struTag.iOperation, struTag.iTagValue4,
                           struTag.strChannelId, struTag.strTagText2, struTag.strTagText3, struTag.strTagText4,
                           struTag.strTagText5, struTag.iSdkHandle);
}

class RecordTagTest : public PluginTest
{
protected:
    explicit RecordTagTest(StandIn::Mode enumMode = StandIn::Mode::Stepped)
        : PluginTest(enumMode, StandIn::KeyOrder::Concurrent)
    {
        Recreate();
    }

    void Recreate()
    {
        pTag = Create(&IPlaybackManagerEx::CreateRecordTag, &IPlaybackManagerEx::DestroyRecordTag, SdkHandle);
        pTag->RegisterObserver(&recorder);
    }

    uint32_t Search() { return pTag->SearchRecordTags(struSearch); }

    /// Runs all work and gives its notifications.
    std::vector<Param> Notified()
    {
        RunAll();
        return recorder.Take();
    }

    /// Searches, and gives the last record that the platform was asked with.
    TagQueryRecord Load()
    {
        Search();
        Notified();
        // With more than one channel this is the record of the channel asked last. Some query must
        // have been made by now, as back() needs a call to give.
        return platform.Calls(QueryCall).back().Record<TagQueryRecord>(1);
    }

    auto IsSearch(int32_t iKind, int32_t iResult, const char* szChannelId, int32_t iQueryId)
    {
        return FieldsAre(pTag->GetObjectId(), iKind, iResult, szChannelId, iQueryId, _, SdkHandle);
    }

    auto IsChange(int32_t iKind, int32_t iResult, const RecordTagInfo& struTag)
    {
        return FieldsAre(pTag->GetObjectId(), iKind, iResult, "", 0, testing::ResultOf(Fields, Fields(struTag)),
                         SdkHandle);
    }

    auto IsDeletion(int32_t iKind, int32_t iResult, int32_t iTagId, const char* szChannelId)
    {
        // A deletion fills in just the id, the channel and operation 3. The 5, 10 and -1 turn up
        // in notified saves and pushes too, in place of the tag's own values and handle.
        return IsChange(iKind, iResult, {iTagId, 0, 0, "", 0, 5, 10, 3, 0, szChannelId, "", "", "", "", -1});
    }

    RecordTagGroups Cache()
    {
        RecordTagGroups struCache;
        // An empty channel id asks for all groups, and succeeds even when none is stored.
        EXPECT_TRUE(pTag->GetRecordTagGroups("", struCache));
        return struCache;
    }

    auto Cached(int32_t iTagId)
    {
        RecordTagInfo struTag;
        EXPECT_TRUE(pTag->GetRecordTagInfo(iTagId, struTag));
        return Fields(struTag);
    }

    /// Each group's tag ids, after a check of its count.
    std::vector<std::vector<int32_t>> CachedIds()
    {
        std::vector<std::vector<int32_t>> vecGroups;
        for (const RecordTagGroup& struGroup : Cache().vecRecordTagGroups)
        {
            EXPECT_EQ(static_cast<size_t>(struGroup.iCount), struGroup.vecRecordTags.size());
            vecGroups.emplace_back();
            for (const RecordTagInfo& struTag : struGroup.vecRecordTags)
            {
                vecGroups.back().push_back(struTag.iTagId);
            }
        }
        return vecGroups;
    }

    RecordTagQueryParam struSearch{{ChannelId, OtherChannelId}, "c1", 2, Noon - 60, Noon + 60, "c2", 0};
    // The 99 and 98 must not come back: the spare field is expected as 0, and the handle as -1 in
    // a notification or SdkHandle in the cache.
    RecordTagInfo struNew{0, Noon, 99, "t1", 11, 12, 13, 1, 14, ChannelId, "t2", "t3", "t4", "t5", 98};
    // Save() gives out the ids, from 1 up. 4'000'000'000 is too large for a signed 32-bit number
    // and has to arrive as the text "4000000000".
    StandIn::Tag struStored{ChannelId, Utc(Noon), "t2", "t3", "t4", "t5", 4'000'000'000, 11, 12, 13, 14};
    StandIn::CTags& tags = platform.Service<StandIn::CTags>();
    CRecorder<IRecordTagObserver> recorder;
    // The last member is destroyed first, while the recorder that it is registered with still
    // exists.
    Feature<IRecordTag> pTag;
};

TEST_F(RecordTagTest, SlotsKeepTheirOrder)
{
    // Callers built against the interface reach its methods by slot, so inserting or moving one
    // would make them call another.
    EXPECT_EQ(SlotsOf(&IRecordTag::GetObjectId, &IRecordTag::OperateRecordTag, &IRecordTag::RemoveRecordTags,
                      &IRecordTag::SearchRecordTags, &IRecordTag::GetRecordTagInfo, &IRecordTag::GetRecordTagGroups,
                      &IRecordTag::SetRecordTagOptions, &IRecordTag::GetRecordTagOptions, &IRecordTag::RegisterObserver,
                      &IRecordTag::UnRegisterObserver),
              SlotRange(1, 10));
}

TEST_F(RecordTagTest, OptionsAreKept)
{
    std::pair<uint8_t, uint8_t> options{9, 9};
    pTag->GetRecordTagOptions(options.first, options.second);
    EXPECT_THAT(options, FieldsAre(0, 1));
    EXPECT_TRUE(pTag->SetRecordTagOptions(2, 3));
    pTag->GetRecordTagOptions(options.first, options.second);
    EXPECT_THAT(options, FieldsAre(2, 3));
}

TEST_F(RecordTagTest, SearchAnswersEachChannelInTheOrderOfArrivalAndThenFinishes)
{
    tags.Save(struStored);
    // The end of the range is inclusive: tag 2 at Noon + 61 is left out and tag 3 at Noon + 60 is
    // found, hence the cached ids 1 and 3.
    tags.Save({ChannelId, Utc(Noon + 61)});
    tags.Save({ChannelId, Utc(Noon + 60)});
    EXPECT_EQ(Search(), 1U);
    EXPECT_THAT(host.Pool().Keys(), testing::Each("CRecordTag" + std::to_string(pTag->GetObjectId())));
    // Runs the second waiting task first, so OtherChannelId is answered before ChannelId.
    // Notifications and groups both follow that order, not the order of the request. A channel
    // without tags gives -107310 but still gets an empty group.
    host.Pool().RunOne(1);
    EXPECT_THAT(Notified(), ElementsAre(IsSearch(1, -107310, OtherChannelId, 1), IsSearch(1, 0, ChannelId, 1),
                                        IsSearch(2, 0, "", 1)));
    EXPECT_TRUE(WasCalledWith(platform, QueryCall,
                              TagQueryRecord{{}, "dev1$1$0$3", "c1", 2, Utc(Noon - 60), Utc(Noon + 60), "c2", {}}));
    EXPECT_THAT(CachedIds(), ElementsAre(IsEmpty(), ElementsAre(1, 3)));
    EXPECT_EQ(Cached(1),
              Fields({1, Noon, 0, "4000000000", 11, 12, 13, 0, 14, ChannelId, "t2", "t3", "t4", "t5", SdkHandle}));
    EXPECT_FALSE(pTag->GetRecordTagInfo(2, struNew));

    RecordTagGroups struOut{9, 9, 9, {{}}, 9};
    EXPECT_FALSE(pTag->GetRecordTagGroups("unknown", struOut));
    EXPECT_THAT(struOut, FieldsAre(9, 9, 9, SizeIs(1), 9));
    EXPECT_TRUE(pTag->GetRecordTagGroups(ChannelId, struOut));
    EXPECT_THAT(struOut, FieldsAre(2, Noon - 60, Noon + 60, ElementsAre(_, FieldsAre(0, 2, ChannelId, SizeIs(2))), 0));
}

TEST_F(RecordTagTest, AutomaticSearchAsksTheSourceThatTheSettingsChoose)
{
    // Source 1 is resolved anew for each search: to 3 with the settings as they start out, to 2
    // once iSearchOrder is 1. The cache keeps the 1 that was asked for.
    struSearch.iSource = 1;
    EXPECT_EQ(Load().iRecordSource, 3);
    Talmer::VideoConfigInfo struConfig;
    struConfig.iSearchOrder = 1;
    host.SetVideoConfig(struConfig);
    EXPECT_EQ(Load().iRecordSource, 2);
    EXPECT_EQ(Cache().iSource, 1);
}

TEST_F(RecordTagTest, RangeMayBeWidenedOrOpen)
{
    // Each step starts from the range that the one before it left, so their order matters. With
    // bAppend the ranges are joined: 100 to 200 and 150 to 300 give 100 to 300, and 50 to 60 then
    // makes it 50 to 300. Without it the new range replaces the old.
    const struct
    {
        int64_t tBegin, tEnd;
        uint8_t bAppend;
        // A bound of -1 is open and survives widening: 100 to 200 joined with -1 to 150 gives -1
        // to 200. One open bound is enough for 0 to be sent for both, but bAllTime is set only
        // when both are open.
        int64_t tStoredBegin, tStoredEnd, tSentBegin, tSentEnd;
        uint8_t bAllTime;
    } steps[] = {
        {100, 200, 1, 100, 200, Utc(100), Utc(200), 0}, // Nothing was stored to take in.
        {100, 200, 0, 100, 200, Utc(100), Utc(200), 0},
        {150, 300, 1, 100, 300, Utc(100), Utc(300), 0},
        {50, 60, 1, 50, 300, Utc(50), Utc(300), 0},
        {-1, -1, 0, -1, -1, 0, 0, 1},
        {50, 60, 1, -1, -1, 0, 0, 1},
        {Noon - 60, Noon + 60, 0, Noon - 60, Noon + 60, Utc(Noon - 60), Utc(Noon + 60), 0},
        {0, -1, 1, 0, -1, 0, 0, 0},
        {50, 60, 1, 0, -1, 0, 0, 0},
        {100, 200, 0, 100, 200, Utc(100), Utc(200), 0},
        {-1, 150, 1, -1, 200, 0, 0, 0},
    };
    for (const auto& step : steps)
    {
        struSearch = {{ChannelId}, "", 3, step.tBegin, step.tEnd, "", step.bAppend};
        EXPECT_THAT(Load(), FieldsAre(_, _, _, 3, step.tSentBegin, step.tSentEnd, _, _));
        EXPECT_THAT(Cache(), FieldsAre(3, step.tStoredBegin, step.tStoredEnd, SizeIs(1), step.bAllTime));
    }
    // A search without channels still takes an id, the twelfth after eleven steps, and empties the
    // cache, but notifies nothing, not even that it finished.
    struSearch.vecChannelIds.clear();
    EXPECT_EQ(Search(), 12U);
    EXPECT_THAT(Notified(), IsEmpty());
    EXPECT_THAT(CachedIds(), IsEmpty());
}

TEST_F(RecordTagTest, FailedChannelsAreStoredWithoutTagsAndTheSearchFinishes)
{
    tags.Save(struStored);
    // The first query does its work and then reports 31, so the tag it found must not be kept. The
    // second returns 0 and still counts as failed, so the return value alone does not decide.
    platform.OnNextCall(QueryCall, [](auto&, auto& proceed) { return proceed() + 31; });
    platform.FailNext(QueryCall, 0);
    Search();
    EXPECT_THAT(Notified(), ElementsAre(IsSearch(1, -107309, ChannelId, 1), IsSearch(1, -107309, OtherChannelId, 1),
                                        IsSearch(2, 0, "", 1)));
    EXPECT_THAT(CachedIds(), ElementsAre(IsEmpty(), IsEmpty()));
    EXPECT_TRUE(Logged(6, "'ZORVA_QueryRecordTag' is failed. the error rest value is 31"));
    EXPECT_TRUE(Logged(6, "Can not Get Enough Memory", "Kelvane::CRecordTag::TagQueryRecordTags"));
}

TEST_F(RecordTagTest, LateAnswerChangesNeitherCacheNorPendingCount)
{
    Search();
    struSearch.vecChannelIds = {OtherChannelId};
    // Search 2 starts while the platform is answering search 1. That late answer must be neither
    // stored nor counted as the one channel that search 2 waits for, or search 2 would finish too
    // early. The other channel of search 1 is never asked for, which leaves two calls.
    platform.DuringNext(QueryCall, [&] { Search(); });
    EXPECT_THAT(Notified(), ElementsAre(IsSearch(1, -107310, OtherChannelId, 2), IsSearch(2, 0, "", 2)));
    EXPECT_THAT(CachedIds(), SizeIs(1));
    EXPECT_THAT(platform.Calls(QueryCall), SizeIs(2));
}

TEST_F(RecordTagTest, SavedTagIsSentCachedAndNotifiedUnderThePlatformsId)
{
    tags.Save({OtherChannelId});
    Load();
    // The platform is sent -7 but picks the id itself: 2, as the tag above took 1. That tag lies
    // outside the searched range, so its group is empty.
    struNew.iTagId = -7;
    EXPECT_EQ(pTag->OperateRecordTag(struNew), 0);
    EXPECT_THAT(Notified(), ElementsAre(IsChange(
                                0, 0, {2, Noon, 0, "t1", 11, 5, 10, 1, 14, ChannelId, "t2", "t3", "t4", "t5", -1})));
    EXPECT_TRUE(
        WasCalledWith(platform, "ZORVA_AddRecordTag",
                      TagAddRecord{-7, {}, "dev1$1$0$3", "t2", {}, Utc(Noon), {}, 12, 13, {}, 14, "t3", "t4", {}}));
    // The cache keeps the caller's 12 and 13, where the notification showed 5 and 10.
    EXPECT_EQ(Cached(2), Fields({2, Noon, 0, "t1", 11, 12, 13, 0, 14, ChannelId, "t2", "t3", "t4", "t5", SdkHandle}));
    EXPECT_THAT(CachedIds(), ElementsAre(ElementsAre(2), IsEmpty()));
}

TEST_F(RecordTagTest, LongTextsAreCutAfterTheirLastWholeCharacter)
{
    const auto repeat = [](const std::string& strCharacter, size_t nTimes)
    {
        std::string strText;
        while (nTimes-- > 0)
        {
            strText += strCharacter;
        }
        return strText;
    };
    const auto read = [](const auto& szField) { return std::string(szField, strnlen(szField, sizeof(szField))); };
    struNew.strTagText2 = repeat("\u00E9", 200);
    struNew.strTagText3 = repeat("\U0001F3A5", 100);
    struNew.strTagText4 = repeat("\u95E8", 500);
    EXPECT_EQ(pTag->OperateRecordTag(struNew), 0);
    RunAll();
    const std::vector<StandIn::CCall> vecCalls = platform.Calls("ZORVA_AddRecordTag");
    ASSERT_EQ(vecCalls.size(), 1U);
    const auto& struRecord = *reinterpret_cast<const TagAddRecord*>(vecCalls.back().Text(1).data());
    // These characters take 2, 4 and 3 bytes in UTF-8, so 254, 252 and 1278 bytes are kept. One
    // more character would not fit whole, and a part of one would be invalid UTF-8.
    EXPECT_EQ(read(struRecord.szText2), repeat("\u00E9", 127));
    EXPECT_EQ(read(struRecord.szText3), repeat("\U0001F3A5", 63));
    EXPECT_EQ(read(struRecord.szText4), repeat("\u95E8", 426));
}

TEST_F(RecordTagTest, SaveOfACachedTagReplacesItAndModifyNeverAdds)
{
    tags.Save(struStored);
    tags.Save({ChannelId});
    Load();
    // iTagValue4 grows from 14 by one each round. Modifying tag 1 caches 15, and saving it again
    // caches 16 in its place. Tag 2 is on the platform but was outside the search, so modifying it
    // with 17 is notified, not cached, and tag 1 keeps 16.
    for (const auto& [iTagId, iOperation, iCachedValue] : {std::tuple{1, 2, 1}, {1, 1, 2}, {2, 2, 2}})
    {
        struNew.iTagId = iTagId;
        struNew.iOperation = iOperation;
        ++struNew.iTagValue4;
        pTag->OperateRecordTag(struNew);
        EXPECT_EQ(Notified().at(0).struRecordTagInfo.iOperation, iOperation);
        EXPECT_THAT(CachedIds(), ElementsAre(ElementsAre(1), IsEmpty()));
        EXPECT_EQ(Cache().vecRecordTagGroups[0].vecRecordTags.at(0).iTagValue4, 14 + iCachedValue);
    }
}

TEST_F(RecordTagTest, OwnDeletionGoesByChannelAndAPushedOneByIdAlone)
{
    for (const char* szChannelId : {ChannelId, ChannelId, ChannelId, OtherChannelId})
    {
        tags.Save({szChannelId, Utc(Noon)});
    }
    Load();
    // Tag 4 belongs to OtherChannelId but is named under ChannelId. The platform goes by the id
    // and deletes it, while the cache looks only in the named channel's group and so keeps it.
    EXPECT_EQ(pTag->RemoveRecordTags({{4, ChannelId}, {1, ChannelId}}), 0);
    EXPECT_THAT(Notified(), ElementsAre(IsDeletion(0, 0, 4, ChannelId), IsDeletion(0, 0, 1, ChannelId)));
    EXPECT_EQ(platform.Calls().back().Text(1), "4|1");
    EXPECT_THAT(tags.All(), SizeIs(2));
    EXPECT_THAT(CachedIds(), ElementsAre(ElementsAre(2, 3), ElementsAre(4)));

    // A push carries ids without channels, so 4 is now found in its real group. Id 8 is cached
    // nowhere and is notified all the same.
    tags.RemoveElsewhere({4, 8});
    EXPECT_THAT(Notified(), ElementsAre(IsDeletion(3, 0, 4, ""), IsDeletion(3, 0, 8, "")));
    EXPECT_THAT(CachedIds(), ElementsAre(ElementsAre(2, 3), IsEmpty()));
}

TEST_F(RecordTagTest, FailedChangesAreNotifiedAndLeaveTheCache)
{
    struNew.iTagId = tags.Save(struStored);
    Load();
    platform.Fail(StandIn::CPlatform::AnyCall, 31);
    // The request names tag 1, yet the failed save is notified under id 0; the failed deletion
    // keeps its id.
    pTag->OperateRecordTag(struNew);
    pTag->RemoveRecordTags({{1, ChannelId}});
    EXPECT_THAT(
        Notified(),
        ElementsAre(IsChange(0, 31, {0, Noon, 0, "t1", 11, 5, 10, 1, 14, ChannelId, "t2", "t3", "t4", "t5", -1}),
                    IsDeletion(0, 31, 1, ChannelId)));
    EXPECT_THAT(CachedIds(), ElementsAre(ElementsAre(1), IsEmpty()));
    EXPECT_TRUE(Logged(6, "'ZORVA_AddRecordTag' is failed. the error rest value is 31"));
    EXPECT_TRUE(Logged(6, "'ZORVA_DelRecordTag' is failed. the error rest value is 31"));
}

TEST_F(RecordTagTest, PushedTagIsNotifiedAlwaysAndCachedOnceWithItsTimeUnconverted)
{
    const RecordTagInfo struPushed{1,  Utc(Noon), 0,    "4000000000", 11,   5,    10, 1,
                                   14, ChannelId, "t2", "t3",         "t4", "t5", -1};
    // No search has stored a group yet, so this push is notified but not cached. Keeping the id
    // lets the later push send the same tag again, which must replace the cached one, not double
    // it.
    struStored.iId = tags.SaveElsewhere(struStored);
    EXPECT_THAT(Notified(), ElementsAre(IsChange(3, 0, struPushed)));
    EXPECT_THAT(CachedIds(), IsEmpty());

    Load();
    tags.SaveElsewhere(struStored);
    tags.SaveElsewhere({OtherChannelId});
    EXPECT_THAT(Notified(), ElementsAre(IsChange(3, 0, struPushed), _));
    EXPECT_THAT(CachedIds(), ElementsAre(ElementsAre(1), ElementsAre(2)));
    EXPECT_EQ(Cache().vecRecordTagGroups[0].vecRecordTags.at(0).tTagTime, Utc(Noon));
}

TEST_F(RecordTagTest, OnlyWellFormedTagMessagesAreNotified)
{
    const int32_t iTagId = 7;
    const Brennic::TagSavedPayload struSaved{};
    // Each payload goes out under both types, yet one deletion is expected in all: a negative
    // count and a null id list are dropped, and only one of the two types reports deleted tags.
    for (const Brennic::TagsDeletedPayload& struDeleted :
         {Brennic::TagsDeletedPayload{-1, {}, &iTagId}, {1, {}, nullptr}, {1, {}, &iTagId}})
    {
        host.PushLoginState(241, &struDeleted);
        host.PushLoginState(243, &struDeleted);
    }
    host.PushLoginState(242, nullptr);
    host.PushLoginState(242, &struSaved);
    EXPECT_THAT(Notified(), ElementsAre(IsDeletion(3, 0, 7, ""), testing::Field(&Param::iKind, 3)));
}

TEST_F(RecordTagTest, SearchDropsWaitingPushesButNotAcceptedChangesAndDestroyDropsAll)
{
    tags.RemoveElsewhere({tags.SaveElsewhere(struStored)});
    // Hands both pushes to the object but leaves the resulting tasks waiting. The search drops
    // those, so no kind 3 follows, while the save and the deletion accepted before it must still
    // be answered.
    platform.Callbacks().RunUntilIdle();
    pTag->OperateRecordTag(struNew);
    pTag->RemoveRecordTags({{9, ChannelId}});
    Search();
    RunAll();
    EXPECT_THAT(recorder.Each(&Param::iKind), ElementsAre(0, 0, 1, 1, 2));
    EXPECT_THAT(CachedIds(), ElementsAre(ElementsAre(2), IsEmpty()));

    pTag->OperateRecordTag(struNew);
    // Destroying goes further than searching: even the accepted save that still waits in the pool
    // is dropped.
    pTag.reset();
    EXPECT_EQ(host.Pool().Size(), 0U);
}

TEST_F(RecordTagTest, RefusalsPostNothing)
{
    // These lie on either side of the accepted 1 and 2. Operation 3 marks deletions in
    // notifications, but they are requested through RemoveRecordTags().
    for (const int32_t iOperation : {0, 3})
    {
        RecordTagInfo struTag = struNew;
        struTag.iOperation = iOperation;
        EXPECT_EQ(pTag->OperateRecordTag(struTag), -1);
    }
    EXPECT_THAT(Notified(), IsEmpty());

    pPlugin->RemoveResourceManager(host.GroupManager());
    pPlugin->RemoveResourceManager(host.UserManager());
    Recreate();
    EXPECT_EQ(pTag->OperateRecordTag(struNew), -1);
    // The id is given out even though nothing could be posted, so only the log tells of the
    // failure.
    EXPECT_EQ(Search(), 1U);
    pTag->RemoveRecordTags({{1, ChannelId}});
    EXPECT_THAT(Notified(), ElementsAre(IsDeletion(0, 0, 1, ChannelId))) << "a deletion needs no manager";
    for (const std::string strWhat : {"SaveRecordTag", "QueryRecordTags"})
    {
        EXPECT_TRUE(Logged(6, "m_pGroupManager is NULL",
                           "Kelvane::CRecordTag::Add" + strWhat + "ToMessageLoopForPlayBackRestSDK"));
    }
}

class ThreadedRecordTagTest : public RecordTagTest
{
protected:
    ThreadedRecordTagTest() : RecordTagTest(StandIn::Mode::Threaded) {}
};

TEST_F(ThreadedRecordTagTest, ObserverFindsASavedTagInTheCacheWhenItIsTold)
{
    Search();
    // Until the search's last task has returned too: one that is still posting would run the action below.
    RunAll();
    ASSERT_EQ(recorder.All().size(), 3U);
    // Atomic because the observer runs on another thread. It sets bFound before bTold, as the wait
    // ends once bTold is true.
    std::atomic<bool> bTold{false};
    std::atomic<bool> bFound{false};
    recorder.onNotify = [&](const Param& struParam)
    {
        RecordTagInfo struTag;
        bFound = pTag->GetRecordTagInfo(struParam.struRecordTagInfo.iTagId, struTag);
        bTold = true;
    };
    // The poster then waits for the observer, so the tag would come too late if it were filed after the post.
    host.AfterNextLoopPost([&] { runtime.RunUntil([&] { return bTold.load(); }); });
    pTag->OperateRecordTag(struNew);
    RunAll(); // Also until the poster has stopped waiting, so that nothing outlives this test.
    // Nor the hook, should nothing have been posted.
    host.AfterNextLoopPost({});
    // The action refers to locals of this test, which the recorder outlives.
    recorder.onNotify = nullptr;
    EXPECT_TRUE(bTold);
    EXPECT_TRUE(bFound);
}

TEST_F(ThreadedRecordTagTest, OfSearchesAtOnceTheNewestFinishesAndEverySaveIsAnswered)
{
    constexpr int32_t Rounds = 100;
    const auto work = [&]
    {
        for (int32_t iRound = 0; iRound < Rounds; ++iRound)
        {
            pTag->OperateRecordTag(struNew);
            tags.SaveElsewhere(struStored);
            Search();
        }
    };
    std::thread other(work);
    work();
    other.join();

    const std::vector<Param> vecParams = Notified();
    EXPECT_THAT(vecParams, testing::Contains(testing::Field(&Param::iKind, 0)).Times(2 * Rounds));
    // Two threads with 100 rounds each use the search ids 1 to 200. Whether an older search
    // finishes before it is overtaken is left to chance, so only the last id can be checked.
    EXPECT_THAT(vecParams, testing::Contains(IsSearch(2, 0, "", 2 * Rounds)).Times(1));
    EXPECT_THAT(CachedIds(), SizeIs(2));
}

TEST_F(ThreadedRecordTagTest, ObserverMayDestroyTheObjectWhileTheSearchThatToldItGoesOverItsChannels)
{
    // Two channels are searched, so one is still to come when the first answer destroys the
    // object. The count of 1 shows that nothing was notified afterwards.
    DestroyOnTheFirstAnswerDuringTheCall(pTag, recorder);
    Search();
    RunAll();
    EXPECT_EQ(recorder.All().size(), 1U);
    // The channels after the destroy are not asked for, so nothing misses the manager that UnInit forgot.
    EXPECT_FALSE(LogContains("m_pGroupManager is NULL"));
}

} // namespace
} // namespace Kelvane::Testing
