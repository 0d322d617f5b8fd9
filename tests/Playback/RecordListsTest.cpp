#include "Support/PlaybackTest.h"

#include "Playback/RecordLists.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <tuple>

namespace Kelvane::Testing
{
namespace
{

using Files = std::vector<RecordFileInfo>;

RecordFileInfo File(int64_t tBeginTime, int64_t tEndTime, const std::string& strName = "a")
{
    return MakeFile(RecordSource::Device, tBeginTime, tEndTime, strName);
}

template <class TField>
RecordFileInfo With(TField RecordFileInfo::*pField, int32_t iValue, RecordFileInfo struFile)
{
    struFile.*pField = static_cast<TField>(iValue);
    return struFile;
}

RecordFileInfo Skipped(int64_t tBeginTime, int64_t tEndTime, int32_t bSkip = 1)
{
    return With(&RecordFileInfo::bSkip, bSkip, File(tBeginTime, tEndTime));
}

TEST(RecordLists, MergeJoinsOnlySegmentsOfOneFileThatShareASecond)
{
    const std::pair<std::vector<Files>, std::string> cases[] = {
        {{{File(200, 300)}, {File(100, 200), File(120, 130)}}, "a100-300 "},
        {{{File(100, 200), File(201, 300)}}, "a100-200 a201-300 "},
        {{{File(100, 200, "b"), File(100, 250), File(50, 60, "c"), File(150, 400, "b")}}, "c50-60 a100-250 b100-400 "},
        {{{File(100, 200), With(&RecordFileInfo::iFileKey, -1, File(100, 300, "z"))}}, "z100-300 a100-200 "},
        {{{File(100, 200), With(&RecordFileInfo::iFileKey, 1, File(150, 300))}}, "a100-200 a150-300 "},
        {{{File(100, 200), Skipped(200, 300), File(300, 400), File(0, 0)}}, "a100-200 a300-400 "},
        {{{File(100, 200), Skipped(200, 300, 2)}}, "a100-300 "},
    };
    for (const auto& [vecLists, strExpected] : cases)
    {
        std::string strRanges;
        for (const RecordFileInfo& struRange : MergeRecordFiles(MakeFileSet(vecLists), [](int64_t) { return false; }))
        {
            strRanges += struRange.strFileName + std::to_string(struRange.tBeginTime) + "-" +
                         std::to_string(struRange.tEndTime) + " ";
        }
        EXPECT_EQ(strRanges, strExpected);
    }
}

/// Each range as "key/name begin-end #n", where n is the `nNumber1` of the file whose fields the range kept.
std::string Describe(const MergedRanges& vecRanges)
{
    std::string strRanges;
    for (const RecordFileInfo& struRange : vecRanges)
    {
        strRanges += std::to_string(struRange.iFileKey) + "/" + struRange.strFileName + " " +
                     std::to_string(struRange.tBeginTime) + "-" + std::to_string(struRange.tEndTime) + " #" +
                     std::to_string(struRange.nNumber1) + "\n";
    }
    return strRanges;
}

TEST(RecordLists, MergeOrdersEqualBeginsByFileKeyNameAndDaylightSaving)
{
    // The files of two channel sets, numbered in their order; names run against the times, and daylight saving begins
    // at 1000.
    const struct
    {
        int32_t iFileKey;
        std::string strName;
        int64_t tBeginTime, tEndTime;
        uint8_t bSkip;
    } files[] = {
        {0, "c", 100, 200, 0},   {0, "a", 100, 150, 0},  {0, "b", 100, 300, 1},  {0, "a", 150, 250, 0},
        {-1, "b", 100, 120, 0},  {0, "ab", 100, 110, 0}, {0, "c", 900, 1000, 0}, {0, "c", 1000, 1100, 0},
        {0, "c", 1000, 1050, 0}, {0, "z", 50, 60, 0},    {0, "a", 250, 400, 0},  {0, "a", 100, 100, 0},
        {0, "c", 201, 300, 0},   {0, "a", 0, 0, 0},      {0, "b", 100, 130, 2},  {0, "c", 999, 999, 0},
    };
    std::vector<Files> vecLists(2);
    for (const auto& f : files)
    {
        RecordFileInfo struFile =
            With(&RecordFileInfo::iFileKey, f.iFileKey, File(f.tBeginTime, f.tEndTime, f.strName));
        struFile.bSkip = f.bSkip;
        struFile.nNumber1 = &f - files;
        vecLists[struFile.nNumber1 < 10 ? 0 : 1].push_back(struFile);
    }
    EXPECT_EQ(Describe(MergeRecordFiles(MakeFileSet(vecLists), [](int64_t tTime) { return tTime >= 1000; })),
              "0/z 50-60 #9\n"
              "-1/b 100-120 #4\n"
              "0/a 100-400 #1\n"
              "0/ab 100-110 #5\n"
              "0/b 100-130 #14\n"
              "0/c 100-200 #0\n"
              "0/c 201-300 #12\n"
              "0/c 900-1000 #6\n"
              "0/c 1000-1100 #7\n");
}

/// The rebuild as plainly as it can be said: buckets by merge key, each sorted by begin and walked, then all by begin.
MergedRanges MergeInBuckets(const RecordFileSet& struSet, const std::function<bool(int64_t)>& isDst)
{
    std::map<std::tuple<int32_t, std::string, bool>, Files> mapBuckets;
    for (const ChannelRecordFiles& struChannel : struSet.vecAllRecordFiles)
    {
        for (const RecordFileInfo& struFile : struChannel.vecVeskRecFiles)
        {
            if (struFile.bSkip != SkippedFile && (struFile.tBeginTime != 0 || struFile.tEndTime != 0))
            {
                mapBuckets[{struFile.iFileKey, struFile.strFileName, isDst(struFile.tBeginTime)}].push_back(struFile);
            }
        }
    }
    const auto byBegin = [](const RecordFileInfo& left, const RecordFileInfo& right)
    { return left.tBeginTime < right.tBeginTime; };
    MergedRanges vecRanges;
    for (auto& [key, vecFiles] : mapBuckets)
    {
        std::stable_sort(vecFiles.begin(), vecFiles.end(), byBegin);
        std::optional<RecordFileInfo> current;
        for (const RecordFileInfo& struFile : vecFiles)
        {
            if (current && struFile.tBeginTime <= current->tEndTime)
            {
                current->tEndTime = std::max(current->tEndTime, struFile.tEndTime);
                continue;
            }
            if (current)
            {
                vecRanges.push_back(*current);
            }
            current = struFile;
        }
        if (current)
        {
            vecRanges.push_back(*current);
        }
    }
    std::stable_sort(vecRanges.begin(), vecRanges.end(), byBegin);
    return vecRanges;
}

TEST(RecordLists, MergeAgreesWithBucketsOnCrowdedSets)
{
    std::mt19937 random(20);
    const auto draw = [&](int32_t nValues) { return static_cast<int32_t>(random() % static_cast<uint32_t>(nValues)); };
    const std::string shortNames[] = {"", "a", "ab", "b", "ba"};
    const auto isDst = [](int64_t tTime) { return tTime % 7 < 3; };
    // A few names over a short time, where every tie comes up; many over a longer or a short one, where many ranges
    // are open at once and a name comes back after its range has ended or just as it ends.
    const struct
    {
        int32_t nNames, nFiles, nSpan, nLength;
    } kinds[] = {{5, 40, 30, 12}, {300, 400, 3000, 200}, {300, 400, 60, 5}};
    for (int32_t iRound = 0; iRound < 300; ++iRound)
    {
        const auto& kind = kinds[iRound % 3];
        std::vector<Files> vecLists(static_cast<size_t>(1 + draw(3)));
        int64_t nFiles = 0;
        for (Files& vecFiles : vecLists)
        {
            for (int32_t iFiles = draw(kind.nFiles); iFiles > 0; --iFiles)
            {
                const int64_t tBeginTime = draw(kind.nSpan) - 2;
                const int32_t iName = draw(kind.nNames);
                RecordFileInfo struFile = File(tBeginTime, tBeginTime + draw(kind.nLength) - 2,
                                               kind.nNames == 5 ? shortNames[iName] : "n" + std::to_string(iName));
                struFile.iFileKey = draw(3) - 1;
                struFile.bSkip = static_cast<uint8_t>(std::max(0, draw(6) - 3));
                struFile.nNumber1 = nFiles++;
                vecFiles.push_back(struFile);
            }
            if (iRound % 2 == 1) // As a search stores them.
            {
                std::stable_sort(vecFiles.begin(), vecFiles.end(),
                                 [](const auto& left, const auto& right)
                                 { return left.tBeginTime < right.tBeginTime; });
            }
        }
        vecLists.front().insert(vecLists.front().begin(), With(&RecordFileInfo::nNumber1, -1, File(-5, -5)));
        const RecordFileSet struSet = MakeFileSet(vecLists);
        ASSERT_EQ(Describe(MergeRecordFiles(struSet, isDst)), Describe(MergeInBuckets(struSet, isDst)))
            << "round " << iRound;
    }
}

TEST(RecordLists, PickPrefersTheAskedStreamTypeThenTheLowestThenTheFirstInTheDirectionOfPlay)
{
    const RecordFileSet struSet =
        MakeFileSet({{With(&RecordFileInfo::iStreamType, 3, File(100, 200)), File(100, 200), Skipped(100, 300)},
                     {With(&RecordFileInfo::iRecordType, 2, File(100, 200))}});
    const struct
    {
        int64_t tPlayTime;
        int32_t iStreamType, iRecordType;
        uint8_t bBackPlay;
        std::tuple<int32_t, int32_t, int32_t> expected; // Result, set, file.
    } cases[] = {
        {100, 0, 0, 0, {0, 0, 1}}, {200, 0, 6, 1, {0, 1, 0}},  {150, 3, 0, 1, {0, 0, 0}},  {150, 4, 0, 0, {0, 0, 1}},
        {150, 0, 2, 0, {0, 1, 0}}, {150, 2, 0, 0, {-2, 0, 0}}, {201, 0, 0, 0, {-1, 0, 0}}, {150, 0, 5, 0, {-1, 0, 0}},
    };
    for (const auto& c : cases)
    {
        const Pick struPick =
            PickFile(struSet, {0, c.tPlayTime, 0, c.iStreamType, c.iRecordType, 2, 0, c.bBackPlay, 0, 0, 0, 0, 0, {}});
        EXPECT_EQ(
            std::tuple(struPick.iResult, struPick.struPosition.iCurFileCount, struPick.struPosition.iCurFileIndex),
            c.expected)
            << "case " << &c - cases;
    }

    PlaybackByTimeParam struRequest;
    struRequest.tPlayTime = 150;
    EXPECT_EQ(PickFile(MakeFileSet({{Skipped(100, 200, 2)}}), struRequest).iResult, 0) << "only a flag of 1 skips";
    struRequest.iRecordType = 5;
    EXPECT_EQ(PickRange({File(100, 200)}, struRequest).iResult, 0) << "ranges are not filtered by record type";
}

TEST(RecordLists, FirstFileRunsFromThePlayTimeToTheRequestsEndOrTheEntrysLatest)
{
    // An alarm recording inside a continuous one begins last and ends first; a set that a host did not sort may list
    // it first.
    const RecordFileSet struSet = MakeFileSet(
        {{File(100, 900), File(200, 300)}, {File(100, 200), File(200, 300)}, {File(600, 700), File(100, 900)}});
    const struct
    {
        int32_t iSet;
        int64_t tBeginTime, tPlayTime, tEndTime;
        uint8_t bBackPlay;
        std::pair<int64_t, int64_t> expected;
    } cases[] = {
        {0, 0, 500, 0, 0, {500, 900}},   {0, 0, 250, 0, 0, {250, 900}},   {1, 0, 150, 0, 0, {150, 300}},
        {0, 0, 500, 700, 0, {500, 700}}, {0, 0, 250, 260, 0, {250, 260}}, {0, 0, 250, 0, 1, {100, 250}},
        {0, 120, 250, 0, 1, {120, 250}}, {2, 0, 500, 0, 1, {100, 500}},   {2, 0, 500, 0, 0, {500, 900}},
        {2, 0, 650, 0, 1, {100, 650}},
    };
    for (const auto& c : cases)
    {
        PlaybackByTimeParam struRequest;
        struRequest.tBeginTime = c.tBeginTime;
        struRequest.tPlayTime = c.tPlayTime;
        struRequest.tEndTime = c.tEndTime;
        struRequest.bBackPlay = c.bBackPlay;
        const PlaybackFileParam struParam = MakeFirstFileParam(struSet, {0, c.iSet}, struRequest);
        EXPECT_EQ(std::pair(struParam.tBeginTime, struParam.tEndTime), c.expected) << "case " << &c - cases;
    }
}

TEST(RecordLists, NextRangeLeavesOutWhatWasAlreadyShown)
{
    constexpr std::pair<int32_t, int64_t> None{-1, 0};
    const struct
    {
        MergedRanges vecRanges;
        int32_t iIndex;
        bool bBackward;
        std::pair<int32_t, int64_t> expected; // Index and play time.
    } cases[] = {
        {{File(100, 200), File(201, 300)}, 0, false, {1, 0}},
        {{File(100, 200), File(150, 200), File(200, 300)}, 0, false, {2, 201}},
        {{File(100, 200), File(150, 180)}, 0, false, None},
        {{File(100, 200)}, 5, false, None},
        {{File(100, 200), File(150, 400), File(300, 500)}, 2, true, {1, 299}},
        {{File(100, 250), File(120, 250), File(150, 200), File(300, 500)}, 3, true, {1, 249}},
        {{File(100, 200), File(300, 400)}, 5, true, {1, 0}},
        {{File(100, 200), File(200, 300)}, 1, true, {0, 199}},
        {{File(100, 199), File(200, 300)}, 1, true, {0, 198}},
        // A main and a sub stream of two recordings: backwards, what begins with the current range was shown with it.
        {{File(10, 16, "a1"), File(10, 16, "a2"), File(20, 28, "b1"), File(20, 28, "b2")}, 3, true, {1, 15}},
        {{File(10, 16, "a1"), File(10, 16, "a2"), File(20, 28, "b1"), File(20, 28, "b2")}, 1, true, None},
        {{File(10, 16, "a1"), File(10, 16, "a2"), File(20, 28, "b1"), File(20, 28, "b2")}, 1, false, {2, 0}},
    };
    for (const auto& c : cases)
    {
        const auto struNext = FindNextRange(c.vecRanges, c.iIndex, c.bBackward);
        EXPECT_EQ(struNext ? std::pair(struNext->iIndex, struNext->tPlayTime) : None, c.expected)
            << "case " << &c - cases;
    }
}

TEST(RecordLists, NextFileCrossesChannelSetsAndLeavesOutWhatWasAlreadyShown)
{
    const struct
    {
        std::vector<Files> vecLists;
        PlayPosition struPosition;
        uint8_t bBackPlay;
        std::vector<int64_t> vecExpected; // Set, file, begin, end, play time.
    } cases[] = {
        {{{File(100, 200), Skipped(200, 900), File(150, 200)}, {}, {File(300, 400)}}, {0, 0}, 0, {2, 0, 300, 400, 0}},
        {{{File(100, 200), File(180, 400)}}, {0, 0}, 0, {0, 1, 200, 400, 200}},
        {{{File(100, 200), Skipped(180, 400, 2)}}, {0, 0}, 0, {0, 1, 200, 400, 200}},
        {{{File(100, 200)}, {File(50, 60)}}, {7, 0}, 0, {1, 0, 50, 60, 0}},
        {{{File(100, 200), File(300, 400)}}, {1, 0}, 0, {}},
        {{{File(100, 250), File(150, 200), File(300, 400)}}, {2, 0}, 1, {0, 0, 100, 250, 0}},
        {{{File(100, 350), File(300, 400)}}, {1, 0}, 1, {0, 0, 100, 299, 299}},
        {{{File(100, 350), File(300, 380), File(300, 400)}}, {2, 0}, 1, {0, 0, 100, 299, 299}},
        {{{File(50, 60), File(100, 200)}, {}, {Skipped(200, 250), File(350, 360), File(300, 400)}},
         {2, 2},
         1,
         {0, 1, 100, 200, 0}},
        {{{Skipped(100, 200), File(300, 400)}}, {1, 0}, 1, {}},
        // Backwards from the first file of a channel set, into the set before, over touching files and files one
        // second apart, and past what begins with the current file.
        {{{File(10, 16)}, {File(20, 28)}}, {0, 1}, 1, {0, 0, 10, 16, 0}},
        {{{File(10, 20)}, {File(20, 28)}}, {0, 1}, 1, {0, 0, 10, 19, 19}},
        {{{File(10, 19)}, {File(20, 28)}}, {0, 1}, 1, {0, 0, 10, 19, 0}},
        {{{File(10, 16), File(20, 30)}, {File(20, 28)}}, {0, 1}, 1, {0, 0, 10, 16, 0}},
        {{{File(10, 16)}, {File(20, 28)}}, {0, 0}, 1, {}},
        {{{File(10, 16), File(10, 16), File(20, 28), File(20, 28)}}, {3, 0}, 1, {0, 1, 10, 16, 0}},
        {{{File(10, 16)}, {File(20, 28)}}, {0, 0}, 0, {1, 0, 20, 28, 0}},
    };
    PlaybackByTimeParam struRequest;
    struRequest.iRecordSource = RecordSource::Device;
    struRequest.tEndTime = 350; // A device plays its file to the end all the same.
    for (const auto& c : cases)
    {
        struRequest.bBackPlay = c.bBackPlay;
        std::vector<int64_t> vecFound;
        if (const auto next = FindNextFile(MakeFileSet(c.vecLists), c.struPosition, struRequest))
        {
            vecFound = {next->iSetIndex, next->iFileIndex, next->tBeginTime, next->tEndTime, next->tPlayTime};
        }
        EXPECT_EQ(vecFound, c.vecExpected) << "case " << &c - cases;
    }
}

} // namespace
} // namespace Kelvane::Testing
