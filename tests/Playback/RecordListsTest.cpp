#include "Support/PlaybackTest.h"

#include "Playback/RecordLists.h"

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
        {{{File(100, 350), File(300, 380), File(300, 400)}}, {2, 0}, 1, {0, 1, 100, 299, 299}},
        {{{File(50, 60), File(100, 200)}, {}, {Skipped(200, 250), File(350, 360), File(300, 400)}},
         {2, 2},
         1,
         {0, 1, 100, 200, 0}},
        {{{Skipped(100, 200), File(300, 400)}}, {1, 0}, 1, {}},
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
