// Alarm records, the month calendar, deletion and the check for a cloud file.

#include "RecordDataTest.h"

#include <limits>

namespace Kelvane::Testing
{
namespace
{

// The object keeps a new alarm result apart from the filtered one that lookups read, so tests set
// an empty alarm filter to bring it through.
class OtherQueriesTest : public RecordDataTest
{
protected:
    /// Alarm records reach the lookups only when a filter is set.
    void Refilter() { pData->SetRecordFilterAlarmTypes({}); }

    PlaybackFileParam struFile;
};

TEST_F(OtherQueriesTest, AlarmRecordsReplaceTheRawResultInTheZoneOfEachEntry)
{
    Store(March1, March1 + 9);
    Search(Query(March1, March1 + Day));
    // The second device lies 60 minutes behind, so its entry at 9000 must become 5400, while the
    // other entry is shifted by the usual zone of the tests.
    host.SetDevice(StandIn::MakeDevice("west", StandIn::MakeTimeZone(-60)));
    AnswerNext(
        "ZORVA_QueryAlarmRecord",
        [](RecordAnswer& struAnswer)
        {
            struAnswer.struHeader.iEntryCount = 2;
            struAnswer.struEntries[0] = {3, 4, 9000, 9009, {}, "", 0, 2, {}, 0, "x", "", 0, {}, 0, "dev1", 1, 1, {}};
            struAnswer.struEntries[1] = {3, 5, 9000, 9009, {}, "", 0, 2, {}, 0, "y", "", 0, {}, 0, "west", 1, 1, {}};
        });
    EXPECT_EQ(pData->QueryAlarmRecords(ChannelId), 1U);
    // The channel arrives in the alarm field of the message, and the general channel field stays
    // empty.
    const Param told = ToldOnce(3);
    EXPECT_EQ(std::tie(told.iResult, told.iSequence, told.strAlarmChannelId, told.strChannelId),
              std::tuple(0, 1U, ChannelId, ""));
    EXPECT_STREQ(Sent<AlarmQueryRecord>("ZORVA_QueryAlarmRecord").at(0).szChannelId, ChannelId);
    // The earlier search is still what the lookups see until the filter is applied again.
    EXPECT_EQ(RangesOf(Files()), (Ranges{{March1, March1 + 9}}));

    Refilter();
    RecordFileSet struSet;
    // The set is found by the channel that was asked for, although the files in it carry no
    // channel id.
    EXPECT_TRUE(pData->GetRecordChannelFiles(&struSet, ChannelId));
    ASSERT_EQ(RangesOf(Files()), (Ranges{{9000 + ZoneSeconds, 9009 + ZoneSeconds}, {5400, 5409}}));
    const RecordFileInfo file = Files()[1];
    EXPECT_EQ(
        std::tie(file.iRecordType, file.iStreamType, file.strFileName, file.strText3, file.strChannelId, file.bFlag2),
        std::tuple(5, 0, "y", "west", "", 0));
    // These alarm files have stream type 0, so a filter for the main stream removes them all.
    const int32_t iMainOnly = StreamType::Main;
    pData->SetRecordTypeFilter(&iMainOnly);
    EXPECT_THAT(Files(), IsEmpty());
}

// Each query returns three things that may differ: the result told, the result kept in the channel
// set, and the number of files. An empty answer is told as 0 but kept as -107303, whereas the
// failure is 50 in both places.
TEST_F(OtherQueriesTest, AlarmQueriesThatAreEmptyFailedOverfullOrLate)
{
    const auto query = [&]
    {
        pData->QueryAlarmRecords(ChannelId);
        const int32_t iTold = ToldOnce(RecordDataKind::AlarmRecords).iResult;
        Refilter();
        return std::tuple(iTold, Result().vecAllRecordFiles.at(0).iResult, Files().size());
    };
    EXPECT_EQ(query(), std::tuple(0, -107303, 0U));

    platform.FailNext("ZORVA_QueryAlarmRecord", 50);
    EXPECT_EQ(query(), std::tuple(50, 50, 0U));
    EXPECT_TRUE(Logged(6, "'ZORVA_QueryAlarmRecord' is failed. the error rest value is 50"));

    // A negative count is taken as a full answer, so all 5000 entries are read.
    AnswerNext("ZORVA_QueryAlarmRecord", [](RecordAnswer& struAnswer) { struAnswer.struHeader.iEntryCount = -1; });
    EXPECT_EQ(query(), std::tuple(0, 0, 5000U));

    store.Add({OtherChannelId, RecordSource::Center, 10, 19, "alarm", 0, StreamType::Main, AlarmRecordType});
    // A second query starts while the first is inside the platform call. The first answer is then
    // late and dropped, so one message is told and the single file is that of the other channel.
    platform.DuringNext("ZORVA_QueryAlarmRecord", [&] { pData->QueryAlarmRecords(OtherChannelId); });
    EXPECT_EQ(query(), std::tuple(0, 0, 1U));
}

TEST_F(OtherQueriesTest, AMonthHas31ValuesAndEndsWhereTheNextBegins)
{
    constexpr int64_t December1 = 1'701'388'800;
    constexpr int64_t February1 = 1'706'745'600;
    // Falls on the second day of February, so it sets the second of the 31 values.
    store.Add({ChannelId, RecordSource::Device, February1 + Day, February1 + Day + 9});
    // Lies on the first second after the month. It must not show up in the values for a 30th or
    // 31st day, which February does not have.
    store.Add({ChannelId, RecordSource::Device, March1, March1 + 9});
    // One second before March still belongs to February, and the told range ends exactly where
    // March begins.
    EXPECT_EQ(pData->QueryRecordMonthStatus(Query(March1 - 1, 0, RecordSource::Device)), 1U);
    const Param told = ToldOnce(0);
    EXPECT_EQ(told.strMonthDays, "0,1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(std::tie(told.iResult, told.strMonthChannelId, told.tBeginTime, told.tEndTime, told.iRecordSource),
              std::tuple(0, ChannelId, February1, March1, 2));

    // Replies are used up in the order they were set: the first channel of the batch fails and the
    // second gets the handler.
    platform.FailNext("ZORVA_QueryRecordDate", 50);
    platform.OnNextCall("ZORVA_QueryRecordDate",
                        [](const CCall& call, const Proceed&)
                        {
                            // Too long for one day's value: only the first seven digits, 1234567,
                            // reach the text.
                            call.Pointer<int32_t*>(2)[0] = 123456789;
                            return 0;
                        });
    // The whole batch shares one number, so both messages carry 2. The failed channel is told with
    // no days and a zero range.
    EXPECT_EQ(pData->QueryRecordMonthStatusBatch({{ChannelId, OtherChannelId}, 3, 0, 0, December1 + 5 * Day}), 2U);
    RunAll();
    EXPECT_THAT(recorder.Each(&Param::iSequence), ElementsAre(2, 2));
    EXPECT_THAT(recorder.Each(&Param::iResult), ElementsAre(50, 0));
    EXPECT_THAT(recorder.Each(&Param::strMonthDays), ElementsAre("", testing::StartsWith("1234567,0,")));
    EXPECT_THAT(recorder.Each(&Param::tBeginTime), ElementsAre(0, December1));
    EXPECT_THAT(recorder.Each(&Param::tEndTime), ElementsAre(0, December1 + 31 * Day));
}

TEST_F(OtherQueriesTest, AMonthAtAnEndOfTheCalendarIsCutToTheSecondsItCounts)
{
    using Limits = std::numeric_limits<int64_t>;
    constexpr int64_t LastAugust1 = 9'223'372'035'446'400; // In the year 292278994, whose August holds the last second.
    constexpr int64_t FirstJune1 = -9'223'372'035'532'800; // In the year -292275055, whose May holds the first.
    const struct
    {
        // A month that reaches past the countable times ends at the last second that fits, the
        // 64-bit maximum of milliseconds divided by 1000, and the earliest one begins likewise.
        // The months next to them are whole: the July before LastAugust1 has its 31 days.
        int64_t tInMonth, tBegin, tEnd;
    } cases[] = {
        {Limits::max(), LastAugust1, Limits::max() / 1000},
        {LastAugust1 - 1, 9'223'372'032'768'000, LastAugust1},
        {Limits::min(), Limits::min() / 1000, FirstJune1},
        {FirstJune1, FirstJune1, -9'223'372'032'940'800},
    };
    for (const auto& [tInMonth, tBegin, tEnd] : cases)
    {
        pData->QueryRecordMonthStatus(Query(tInMonth, 0));
        const Param told = ToldOnce(RecordDataKind::MonthStatus);
        EXPECT_EQ(std::pair(told.tBeginTime, told.tEndTime), std::pair(tBegin, tEnd)) << tInMonth;
    }
}

// A check that brings its own number, here 0, runs beside the calendar query and both are told.
// With 0xFFFFFFFF it draws the next number from the count shared with the calendar, 3 after two
// calendar queries, and the calendar's answer is no longer told.
TEST_F(OtherQueriesTest, ACloudCheckThatDrawsANumberOvertakesTheCalendar)
{
    pData->QueryRecordMonthStatus(Query(March1, 0));
    EXPECT_EQ(pData->QueryOssFileExist(ChannelId, &struFile, 0), 0U);
    EXPECT_EQ(Told().size(), 2U);

    pData->QueryRecordMonthStatus(Query(INT64_MAX, 0));
    EXPECT_EQ(pData->QueryOssFileExist(ChannelId, &struFile, 0xFFFFFFFF), 3U);
    const Param told = ToldOnce(8);
    EXPECT_EQ(std::tie(told.iSequence, told.strChannelId), std::tuple(3U, ChannelId));
}

// Without a file the check returns 0xFFFFFFFF and draws no number, whichever one it was given. The
// three calendar queries use 1 to 3, so the first real check gets 4.
TEST_F(OtherQueriesTest, ACloudCheckOfNoFileLeavesTheCalendarItsAnswer)
{
    for (const uint32_t iSequence : {0xFFFFFFFFU, 0U, 7U})
    {
        const uint32_t iCalendar = pData->QueryRecordMonthStatus(Query(March1, 0));
        EXPECT_EQ(pData->QueryOssFileExist(ChannelId, nullptr, iSequence), 0xFFFFFFFF);
        const Param told = ToldOnce(RecordDataKind::MonthStatus);
        EXPECT_EQ(told.iSequence, iCalendar) << iSequence;
    }
    EXPECT_EQ(pData->QueryOssFileExist(ChannelId, &struFile, 0xFFFFFFFF), 4U);
    EXPECT_EQ(ToldOnce(RecordDataKind::CloudFileChecked).iSequence, 4U);
}

// Offsets count from the file's begin: a play time of 1030 in a file from 1000 to 1300 gives
// 30-300, and a play time of 0 starts at 0. Source 3 sends 0-0. Only the answers 110137 and 112214
// give result 0; any other error in the table gives 1, just as success does.
TEST_F(OtherQueriesTest, ACloudCheckSendsOffsetsAndKnowsTwoAnswersForAbsent)
{
    const struct
    {
        int32_t iSource;
        int64_t tPlayTime;
        const char* szOffsets;
        int32_t iAnswer, iResult;
    } cases[] = {
        {6, 1030, "30-300", 110137, 0}, {9, 0, "0-300", 112214, 0}, {3, 1030, "0-0", 0, 1}, {6, 1000, "0-300", 50, 1}};
    struFile.strFileName = "name";
    struFile.strText1 = "text";
    struFile.nFileKey = 5;
    struFile.tBeginTime = 1000;
    struFile.tEndTime = 1300;
    for (const auto& row : cases)
    {
        struFile.iRecordSource = row.iSource;
        struFile.tPlayTime = row.tPlayTime;
        platform.FailNext("ZORVA_GetRecordUrlByFile", row.iAnswer);
        pData->QueryOssFileExist(ChannelId, &struFile, 5);
        EXPECT_EQ(ToldOnce(RecordDataKind::CloudFileChecked).iResult, row.iResult) << row.iAnswer;

        // The calls of earlier rows are still recorded, so the last one belongs to this row.
        const FileAddressRecord sent = Sent<FileAddressRecord>("ZORVA_GetRecordUrlByFile").back();
        EXPECT_STREQ(sent.szOffsets, row.szOffsets);
        EXPECT_EQ(std::to_string(sent.tBeginOffset) + "-" + std::to_string(sent.tEndOffset), row.szOffsets);
        // The key is sent as 0 although the file has 5.
        EXPECT_EQ(std::tie(sent.iRecordSource, sent.nFileKey), std::tuple(row.iSource, 0));
        EXPECT_THAT((std::vector<std::string>{sent.szDeviceId, sent.szFileName, sent.szText1}),
                    ElementsAre("dev1", "name", "text"));
    }
}

// Deletes a file and at once starts other queries, which must not overtake the deletion the way
// they overtake one another.
TEST_F(OtherQueriesTest, ADeletionSurvivesEveryQueryAndLeavesTheResult)
{
    Store(March1, March1 + 9);
    Search(Query(March1, March1 + Day));
    struFile.strFileName = Files().at(0).strFileName;
    pData->QueryOssFileExist(ChannelId, &struFile, 1);
    EXPECT_EQ(ToldOnce(8).iResult, CloudFileState::NotKnownAbsent);

    // The 0 only means that the deletion was accepted; its outcome is told later.
    EXPECT_EQ(pData->DeleteRecord({ChannelId, struFile.strFileName}), 0);
    pData->QueryOssFileExist(ChannelId, &struFile, 2);
    pData->QueryAlarmRecords(ChannelId);
    pData->QueryRecordMonthStatusBatch({});
    const Param told = ToldOnce(7);
    EXPECT_EQ(std::tie(told.iResult, told.strChannelId), std::tuple(0, ChannelId));
    // The deleted file stays in the stored result, since a deletion does not touch what the last
    // search found.
    EXPECT_TRUE(pData->HasAnyRecord());

    // The check now finds the file gone, and deleting it again reports the platform's own error,
    // which also goes to the log.
    pData->QueryOssFileExist(ChannelId, &struFile, 3);
    EXPECT_EQ(ToldOnce(8).iResult, CloudFileState::Absent);
    pData->DeleteRecord({ChannelId, struFile.strFileName});
    EXPECT_EQ(ToldOnce(7).iResult, StandIn::PlatformError::NotFound);
    EXPECT_TRUE(Logged(6, "'ZORVA_DeleteRecord' is failed. the rest error value is 9002"));
}

} // namespace
} // namespace Kelvane::Testing
