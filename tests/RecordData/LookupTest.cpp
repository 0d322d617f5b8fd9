/*
 * Checks the lookups by time, channel and key on a small fixed result that is put straight into
 * the object, so no query or pool task is involved. The constructor stores the set, and tests that
 * need other data change their copy and store it again. Several tests reuse one output on purpose,
 * because what a lookup appends, replaces or leaves alone is part of what they check.
 */
#include "RecordDataTest.h"

#include "Support/Racing.h"

#include <limits>

namespace Kelvane::Testing
{
namespace
{

// Name and key are derived from the begin, so a result reveals which file it came from. The
// remainder keeps the key within 32 bits even for the extreme times used below.
RecordFileInfo File(int64_t tBegin, int64_t tEnd, int32_t iStreamType)
{
    RecordFileInfo struFile;
    struFile.iRecordSource = RecordSource::Device;
    struFile.tBeginTime = tBegin;
    struFile.tEndTime = tEnd;
    struFile.iStreamType = iStreamType;
    struFile.strFileName = "file" + std::to_string(tBegin);
    struFile.iFileKey = static_cast<int32_t>(tBegin % 1000);
    return struFile;
}

class LookupTest : public RecordDataTest
{
protected:
    LookupTest() { pData->SetRecordFileSet(struSet); }

    // The times are chosen for their edges: 150 to 200 is covered by both channels, 300 and 301
    // are neighbouring seconds, and 401 to 499 is a gap. The set's own range, source and stream
    // type differ from those of its files, so it shows which of the two a lookup hands out.
    RecordFileSet struSet{2,
                          50,
                          900,
                          3,
                          77,
                          2,
                          {{"a", "ka", 0, {File(100, 200, 1), File(500, 600, 1)}, 11, 600, 50, 700},
                           {"b", "kb", 0, {File(150, 300, 2), File(301, 400, 2)}, 22, 400, 50, 900}},
                          1};
};

// The output range runs from the asked time to the record's end, 160 to 200, or with the last
// argument true from the record's begin to the asked time, 150 to 160. Source and stream type come
// from the file, not from the set.
TEST_F(LookupTest, TheFirstCoveringRecordIsHandedOutWithItsRange)
{
    RecordFileSet out;
    ASSERT_TRUE(pData->CheckRecordOfTime(160, &out, false));
    EXPECT_EQ(std::tie(out.iSetCount, out.tBeginTime, out.tEndTime, out.iRecordSource, out.iStreamType),
              std::tuple(1, 160, 200, 2, 1));

    const uint32_t iSubStream = 2;
    out = {};
    ASSERT_TRUE(pData->CheckRecordAtTimeByType(160, &iSubStream, &out, true));
    EXPECT_EQ(std::tie(out.tBeginTime, out.tEndTime, out.iStreamType), std::tuple(150, 160, 2));
    ASSERT_EQ(out.vecAllRecordFiles.size(), 1U);
    EXPECT_EQ(std::tie(out.vecAllRecordFiles[0].strChannelId, out.vecAllRecordFiles[0].nValue1), std::tuple("b", 22));
    EXPECT_EQ(RangesOf(out.vecAllRecordFiles[0].vecVeskRecFiles), (Ranges{{150, 300}}));

    // Only the file of stream type 1 covers 100, so the type rules it out, and the failed lookup
    // leaves the earlier output in place.
    EXPECT_FALSE(pData->CheckRecordAtTimeByType(100, &iSubStream, &out, true));
    EXPECT_EQ(out.vecAllRecordFiles.size(), 1U);

    // A set that is not empty gains an empty channel set, and its first one takes the record.
    ASSERT_TRUE(pData->CheckRecordOfTime(600, &out, false));
    ASSERT_EQ(out.vecAllRecordFiles.size(), 2U);
    EXPECT_EQ(RangesOf(out.vecAllRecordFiles[0].vecVeskRecFiles), (Ranges{{150, 300}, {500, 600}}));
}

// A range matches if it shares a single second with a record: 400 to 450 meets the end of one and
// 450 to 500 the begin of another, while 401 to 499 lies wholly in the gap.
TEST_F(LookupTest, RecordsIncludeBothTheirEnds)
{
    EXPECT_TRUE(pData->CheckRecordOfTime(100, nullptr, false));
    EXPECT_FALSE(pData->CheckRecordOfTime(99, nullptr, false));
    EXPECT_TRUE(pData->CheckRecordInRange(400, 450));
    EXPECT_TRUE(pData->CheckRecordInRange(450, 500));
    EXPECT_FALSE(pData->CheckRecordInRange(401, 499));
    EXPECT_THAT(pData->GetCoveringRecordTypes(150), ElementsAre(1, 2));
    EXPECT_THAT(pData->GetCoveringRecordTypes(200), ElementsAre(1, 2));
    EXPECT_THAT(pData->GetCoveringRecordTypes(450), IsEmpty());

    std::string strName;
    EXPECT_EQ(pData->GetRecordNameAt(400, &strName), 301);
    // A miss returns 0 and does not touch the name, which still holds the one found before.
    EXPECT_EQ(pData->GetRecordNameAt(401, &strName), 0);
    EXPECT_EQ(strName, "file301");
}

// With false the begins on either side compete; 125 is 25 away from both 100 and 150, and the
// first wins. With true only ends at or before the time count, so 399 finds 300 and not 400. The
// distance must also be smaller than the time itself: 51 reaches 100, which is 49 away, but 50
// does not.
TEST_F(LookupTest, NearestIsTheFirstOfTheClosestWithinTheTimeItself)
{
    const struct
    {
        int64_t tTime;
        bool bBefore;
        int64_t tNearest; // 0 for none.
    } cases[] = {{125, false, 100}, {126, false, 150}, {9000, false, 500}, {51, false, 100}, {50, false, 0},
                 {-5, false, 0},    {399, true, 300},  {400, true, 400},   {199, true, 0}};
    for (const auto& [tTime, bBefore, tNearest] : cases)
    {
        // Starts at 0 and is compared even after a miss, so a failed lookup must not write to it.
        int64_t tFound = 0;
        EXPECT_EQ(pData->GetNearestTime(tTime, &tFound, bBefore), tNearest != 0) << tTime;
        EXPECT_EQ(tFound, tNearest) << tTime;
    }
    RecordFileSet out;
    EXPECT_FALSE(pData->GetNearestRecord(50, &out));
    // The begin at 301 is 11 away and wins, although the record from 150 to 300 covers the time.
    ASSERT_TRUE(pData->GetNearestRecord(290, &out));
    EXPECT_EQ(std::tie(out.tBeginTime, out.tEndTime, out.vecAllRecordFiles.at(0).strChannelId),
              std::tuple(301, 400, "b"));
}

TEST_F(LookupTest, ChannelsAreFoundAmongTheCountedSetsThatRemain)
{
    RecordFileSet out;
    ASSERT_TRUE(pData->GetRecordChannelFiles(&out, "b"));
    ASSERT_TRUE(pData->GetRecordFilesBySecondKey(&out, "ka"));
    EXPECT_EQ(std::tie(out.iSetCount, out.tBeginTime, out.tEndTime, out.iRecordSource, out.iQueryValue, out.iStreamType,
                       out.bQueryFlag),
              std::tuple(1, 50, 900, 3, 77, 2, 1));
    // Both lookups append to the same output, in the order of the calls.
    EXPECT_EQ(out.vecAllRecordFiles.at(0).strChannelId + out.vecAllRecordFiles.at(1).strChannelId, "ba");

    // A bound of -1 keeps channel b in both calls. The crop to 50 to 700 then drops it, because
    // its set runs to 900, even though its files end at 400.
    pData->CropRecordsByTime(-1, 700);
    pData->CropRecordsByTime(60, -1);
    EXPECT_TRUE(pData->GetRecordChannelFiles(&out, "b"));
    pData->CropRecordsByTime(50, 700);
    EXPECT_FALSE(pData->GetRecordChannelFiles(&out, "b"));

    // The count limits the search before the list does: with 1 the second set is out of reach, and
    // with -1 there is none to look at.
    for (const int32_t iCount : {1, -1})
    {
        struSet.iSetCount = iCount;
        pData->SetRecordFileSet(struSet);
        EXPECT_FALSE(pData->GetRecordChannelFiles(&out, "b"));
    }
}

// Each call adds four files, twelve in all. The plain list keeps the begin at 301, while the
// display list moves it to 300, closing the gap without merging the two files.
TEST_F(LookupTest, ListsAreAppendedToAndOnlyTheDisplayClosesGaps)
{
    std::vector<RecordFileInfo> vecFiles;
    pData->GetRecordFiles(&vecFiles);
    pData->GetRecordFilesForDisplay(&vecFiles);
    pData->GetRecordFiles(&vecFiles);
    ASSERT_EQ(vecFiles.size(), 12U);
    EXPECT_EQ(std::tie(vecFiles[3].tBeginTime, vecFiles[7].tBeginTime), std::tuple(301, 300));
}

TEST_F(LookupTest, TimesAtTheEndsOfTheRangeAreSafe)
{
    using Limits = std::numeric_limits<int64_t>;
    constexpr int64_t Wrap = int64_t{1} << 32;
    // The count of the set still says 2 while one channel remains, so lookups must also end where
    // the list does. The difference between the outer two times does not fit into 64 bits.
    struSet.vecAllRecordFiles = {{"a",
                                  "",
                                  0,
                                  {File(Limits::max(), Limits::max(), 1), File(Limits::min(), Limits::min(), 1),
                                   File(Wrap + 10, Wrap + 20, 1)}}};
    pData->SetRecordFileSet(struSet);

    RecordedSegment segment;
    int64_t tNearest = 0;
    EXPECT_TRUE(pData->GetPrevSegment(0, &segment) && segment.first == Limits::min());
    EXPECT_TRUE(pData->GetNearestTime(Limits::max(), &tNearest, false) && tNearest == Limits::max());
    EXPECT_TRUE(pData->CheckRecordOfTime(15, nullptr, false)) << "only the lower 32 bits count";
}

// Storing the set again in each round makes both threads ask for segments that have yet to be
// joined. The lambda counts a wrong or missing answer as 1 and keeps its output local, since both
// threads run it.
TEST_F(LookupTest, SegmentsThatTwoThreadsAskForAtOnceAreJoinedOnce)
{
    for (int32_t iRound = 0; iRound < RacingRounds && !HasFailure(); ++iRound)
    {
        pData->SetRecordFileSet(struSet); // A new display result, whose segments are not joined yet.
        const auto wrongs = [&]
        {
            RecordedSegment segment;
            return pData->GetNextSegment(450, &segment) && segment == RecordedSegment{500, 600} ? 0U : 1U;
        };
        EXPECT_EQ(NewerOfTwoAtOnce(wrongs), 0U) << "either thread";
    }
}

TEST_F(LookupTest, NullPointersFailAndChangeNothing)
{
    // A null filter leaves the current one, 9, in force.
    pData->SetRecordTypeFilter(nullptr);
    EXPECT_EQ(pData->GetRecordTypeFilter(), 9);
    EXPECT_FALSE(pData->GetRecordFiles(nullptr));
    EXPECT_FALSE(pData->GetRecordFilesForDisplay(nullptr));
    EXPECT_FALSE(pData->GetRecordChannelFiles(nullptr, "a"));
    EXPECT_FALSE(pData->GetRecordFilesBySecondKey(nullptr, ""));
    // Here a missing output is a failure, unlike in CheckRecordOfTime, which answers without one.
    EXPECT_FALSE(pData->CheckRecordAtTimeByType(160, nullptr, nullptr, false));
    EXPECT_EQ(pData->GetRecordNameAt(160, nullptr), 0);
    EXPECT_FALSE(pData->GetNearestRecord(160, nullptr));
    EXPECT_FALSE(pData->GetNearestTime(160, nullptr, false));
    EXPECT_FALSE(pData->GetPrevSegment(450, nullptr));
    EXPECT_FALSE(pData->GetNextSegment(450, nullptr));
    // Null lists are skipped, and the call returns 0 as it does with real ones.
    EXPECT_EQ(pData->GetIvsResults(nullptr, nullptr, nullptr), 0);
}

} // namespace
} // namespace Kelvane::Testing
