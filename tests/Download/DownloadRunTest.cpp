// Downloads from their start to their end.

#include "Download/DownloadTest.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <sstream>
#include <thread>

namespace Kelvane::Testing
{
namespace
{

using testing::Each;
using testing::Key;

constexpr char GetInfo[] = "ZORVA_GetDownloadRecordInfo";
constexpr char StopCall[] = "ZORVA_StopDownloadRecord";
constexpr int64_t StepsForAnyDownload = 50;

std::string Range(const std::string& strName, int64_t tBegin, int64_t tEnd)
{
    return strName + " " + std::to_string(Utc(tBegin)) + "-" + std::to_string(Utc(tEnd));
}

/// What `StartTime(RecordSource::Center)` fetches.
const std::vector<std::string> AllThreeRanges = {Range("a", T + 50, T + 100), Range("b", T + 100, T + 200),
                                                 Range("c", T + 200, T + 250)};

/// Calls back as the platform would, and gives the record as the manager left it.
DownloadCallbackRecord Report(const DownloadStartHead& struHead, int32_t iCode, int32_t iSequence,
                              int32_t iStatusValue = 0, uint64_t nTotalBytes = 3000)
{
    DownloadCallbackRecord struRecord{{{}, iStatusValue, iSequence, "text", 2000, nTotalBytes, "path", 99}};
    struHead.pfnStatus(iCode, static_cast<uint32_t>(iSequence), &struRecord, struHead.pUser);
    return struRecord;
}

std::string AskNextFile(const DownloadStartHead& struHead, int32_t iSequence)
{
    return Report(struHead, 141, iSequence).struNextFile.struFile.szFileName;
}

class DownloadRunTest : public DownloadTest
{
protected:
    using DownloadTest::DownloadTest;

    void RunSteps(int64_t nSteps) { runtime.AdvanceClock(nSteps * StandIn::DownloadStepMs); }

    /// The ranges that the platform wrote into a file, in order.
    std::vector<std::string> RangesIn(const std::string& strName) const
    {
        std::vector<std::string> vecRanges;
        std::istringstream blocks(folder.Read(strName));
        for (std::string strLine; std::getline(blocks, strLine);)
        {
            vecRanges.push_back(strLine.substr(0, strLine.find_last_not_of(' ') + 1));
        }
        vecRanges.erase(std::unique(vecRanges.begin(), vecRanges.end()), vecRanges.end());
        return vecRanges;
    }

    /// Runs the action inside the next start by file, once the download runs.
    void BeforeStartReturns(std::function<void(int32_t iSequence)> action)
    {
        platform.OnNextCall(StartByFile,
                            [action = std::move(action)](const CCall& call, const auto& proceed)
                            {
                                const int32_t iResult = proceed();
                                action(*call.Pointer<int32_t*>(2));
                                return iResult;
                            });
    }
};

TEST_F(DownloadRunTest, CentralStorageIsFetchedFileByFile)
{
    const int32_t iSequence = StartTime(3);
    EXPECT_TRUE(pDownloads->IsDownloading());
    RunSteps(StepsForAnyDownload);

    EXPECT_EQ(RangesIn("clip"), AllThreeRanges);
    EXPECT_FALSE(pDownloads->IsDownloading());
    EXPECT_THAT(recorder.All().back(), FieldsAre(0, -1, "", iSequence, -1, 3 * StandIn::DownloadRangeBytes,
                                                 folder.Path("clip"), 0, 0, 0, 0, SdkHandle));
}

TEST_F(DownloadRunTest, NextFileIsDescribedInFullAndTheLastLeavesTheRecordAlone)
{
    const int32_t iSequence = StartTime(3, T + 150);
    const DownloadStartHead struHead = SentByFile().struHead;
    DownloadCallbackRecord struRecord{};
    std::fill(std::begin(struRecord.struStatus.szText), std::end(struRecord.struStatus.szText) - 1, 'x');
    struHead.pfnStatus(141, static_cast<uint32_t>(iSequence), &struRecord, struHead.pUser);
    const DownloadFileFields& struNext = struRecord.struNextFile.struFile;
    EXPECT_THAT(struNext.byReserved, Each(uint8_t{'x'})) << "the status between the fields stays";
    EXPECT_THAT(std::tie(struNext.iRecordSource, struNext.tBeginTime, struNext.tEndTime, struNext.nFileKey),
                FieldsAre(3, Utc(T + 200), Utc(T + 250), -5));
    EXPECT_STREQ(struNext.szTimeText, "two c");
    EXPECT_STREQ(struNext.szText1, "one c");
    EXPECT_EQ(AskNextFile(struHead, iSequence), "");
}

TEST_F(DownloadRunTest, FilesThatEndBeforeTheyBeginArePassedOver)
{
    const auto endsBeforeItBegins = [this](const char* szName, int64_t tBegin, int64_t tEnd)
    {
        RecordFileInfo struFile = vecFiles[0];
        struFile.strFileName = szName;
        struFile.tBeginTime = tBegin;
        struFile.tEndTime = tEnd;
        return struFile;
    };
    // One before the first file, which would be asked from the range's begin, and one lying between a and b.
    vecFiles.insert(vecFiles.begin() + 1, endsBeforeItBegins("x", T + 150, T + 120));
    vecFiles.insert(vecFiles.begin(), endsBeforeItBegins("w", T + 80, T + 40));
    const int32_t iSequence = StartTime(3);
    EXPECT_STREQ(SentByFile().struFile.szFileName, "a");
    RunSteps(StepsForAnyDownload);

    EXPECT_EQ(RangesIn("clip"), AllThreeRanges);
    EXPECT_FALSE(pDownloads->IsDownloading());
    ASSERT_FALSE(recorder.All().empty());
    EXPECT_THAT(recorder.All().back(), FieldsAre(0, -1, "", iSequence, -1, 3 * StandIn::DownloadRangeBytes,
                                                 folder.Path("clip"), 0, 0, 0, 0, SdkHandle));
}

TEST_F(DownloadRunTest, StatusCodesBecomeStates)
{
    const int32_t iSequence = StartFile(3);
    const DownloadStartHead struHead = SentByFile().struHead;
    const auto told = [&](int32_t iCode, int32_t iStatusValue, uint64_t nTotalBytes = 3000)
    {
        Report(struHead, iCode, iSequence, iStatusValue, nTotalBytes);
        RunAll();
        return recorder.Take();
    };
    const auto only =
        [&](int32_t iState, int32_t iStatusValue, int32_t iPercent, int64_t nBytes, const char* szPath, int64_t nValue)
    {
        return ElementsAre(
            FieldsAre(iState, iStatusValue, "text", iSequence, iPercent, nBytes, szPath, nValue, 0, 0, 0, SdkHandle));
    };

    EXPECT_THAT(told(128, 4), only(0, 4, 66, 2000, "path", 0));
    EXPECT_THAT(told(128, 4, 0), only(0, 4, -2, 2000, "path", 0));
    EXPECT_THAT(told(129, -1), only(1, -1, 0, 0, "path", 99));
    const std::map<int32_t, int32_t> mapStates = {{130, 2},  {133, 5},  {140, 12}, {80, 13},
                                                  {168, 14}, {380, 15}, {381, 15}, {141, 0}};
    for (const auto& [iCode, iState] : mapStates)
    {
        EXPECT_THAT(told(iCode, -1), only(iState, -1, 0, 0, "", 0)) << iCode;
    }
    struHead.pfnStatus(128, 0, nullptr, struHead.pUser);
    for (const int32_t iCode : {0, 127, 142, 200, 382})
    {
        EXPECT_THAT(told(iCode, -1), IsEmpty()) << iCode;
    }

    EXPECT_TRUE(pDownloads->IsDownloading());
    EXPECT_THAT(told(128, -1, 0), only(0, -1, -1, 2000, "path", 0));
    EXPECT_FALSE(pDownloads->IsDownloading());
}

TEST_F(DownloadRunTest, PauseResumeAndStopReachTheTransfer)
{
    const int32_t iSequence = StartTime(2);
    RunSteps(1);
    EXPECT_EQ(pDownloads->PauseDownload(iSequence), 0);
    RunSteps(StepsForAnyDownload);
    EXPECT_THAT(recorder.Each(&Param::iPercent), ElementsAre(25));
    EXPECT_EQ(pDownloads->ResumeDownload(iSequence), 0);
    RunSteps(1);
    EXPECT_EQ(pDownloads->StopDownload(iSequence + 1), ResultCode::Refused);
    EXPECT_TRUE(pDownloads->IsDownloading());
    EXPECT_EQ(pDownloads->StopDownload(iSequence), 0);
    RunSteps(StepsForAnyDownload);

    EXPECT_THAT(recorder.Each(&Param::iPercent), ElementsAre(25, 50));
    EXPECT_FALSE(pDownloads->IsDownloading());
    EXPECT_EQ(pDownloads->PauseDownload(iSequence), ResultCode::Refused);
    EXPECT_EQ(pDownloads->ResumeDownload(iSequence), ResultCode::Refused);
    EXPECT_THAT(platform.CallNames(), testing::Contains(testing::HasSubstr("Pause")).Times(1));
    EXPECT_THAT(platform.CallNames(), testing::Contains(testing::HasSubstr("Resume")).Times(1));
}

TEST_F(DownloadRunTest, RefusedStopForgetsTheDownloadWithItsFiles)
{
    const int32_t iSequence = StartTime(3);
    platform.FailNext("ZORVA_StopDownloadRecord", 42);
    EXPECT_EQ(pDownloads->StopDownload(iSequence), 42);
    EXPECT_FALSE(pDownloads->IsDownloading());
    EXPECT_EQ(AskNextFile(SentByFile().struHead, iSequence), "");
}

TEST_F(DownloadRunTest, ReusedSequenceInheritsNothing)
{
    const int32_t iSequence = StartTime(3);
    platform.OnNextCall(StartByTime,
                        [&](const CCall& call, const auto&)
                        {
                            *call.Pointer<int32_t*>(2) = iSequence;
                            return 0;
                        });
    struDownload.strTaskText = "second";
    EXPECT_EQ(StartTime(2), iSequence);
    EXPECT_EQ(AskNextFile(SentByTime().struHead, iSequence), "");
    EXPECT_EQ(pDownloads->GetDownloadInfos().at(iSequence).strTaskText, "second");
}

TEST_F(DownloadRunTest, DownloadThatEndsBeforeItsStartReturnsIsWholeAndNotKept)
{
    BeforeStartReturns([&](int32_t) { RunSteps(StepsForAnyDownload); });
    EXPECT_GT(StartTime(3), 0);
    EXPECT_EQ(RangesIn("clip"), AllThreeRanges);
    EXPECT_FALSE(pDownloads->IsDownloading());

    // The host learns the sequence from the first report.
    BeforeStartReturns(
        [&](int32_t iSequence)
        {
            RunSteps(1);
            pDownloads->StopDownload(iSequence);
        });
    EXPECT_GT(StartTime(3), 0);
    EXPECT_FALSE(pDownloads->IsDownloading());
}

TEST_F(DownloadRunTest, StopOfANumberThatTheManagerDoesNotHoldCallsNothing)
{
    Feature<IDownloadManager> pOther =
        Create(&IPlaybackManagerEx::CreateDownloadManager, &IPlaybackManagerEx::DestroyDownloadManager, SdkHandle);
    const int32_t iEnded = StartTime(3);
    EXPECT_EQ(pDownloads->StopDownload(iEnded), 0);
    EXPECT_EQ(pDownloads->StopDownload(iEnded), ResultCode::Refused) << "stopped twice";

    // The platform gives the number again, to a start that no report has told of yet.
    platform.Service<StandIn::CDownloads>().SetNextSequence(iEnded);
    BeforeStartReturns(
        [&](int32_t iSequence)
        {
            EXPECT_EQ(iSequence, iEnded);
            EXPECT_EQ(pDownloads->StopDownload(iEnded), ResultCode::Refused);
            EXPECT_EQ(pOther->StopDownload(iEnded), ResultCode::Refused);
        });
    EXPECT_EQ(StartTime(3), iEnded);
    EXPECT_EQ(pOther->StopDownload(iEnded), ResultCode::Refused) << "another manager's download";
    EXPECT_EQ(pOther->PauseDownload(iEnded), ResultCode::Refused);
    EXPECT_EQ(pOther->ResumeDownload(iEnded), ResultCode::Refused);

    EXPECT_THAT(platform.Calls(StopCall), testing::SizeIs(1));
    EXPECT_THAT(pDownloads->GetDownloadInfos(), ElementsAre(Key(iEnded)));
    RunSteps(StepsForAnyDownload);
    EXPECT_EQ(RangesIn("clip"), AllThreeRanges);
    EXPECT_FALSE(pDownloads->IsDownloading());
    EXPECT_THAT(recorder.Each(&Param::iPercent), testing::Contains(DownloadPercent::Finished));
}

TEST_F(DownloadRunTest, DownloadIsNoLongerHeldOnceItsStopHasBegun)
{
    Feature<IDownloadManager> pOther =
        Create(&IPlaybackManagerEx::CreateDownloadManager, &IPlaybackManagerEx::DestroyDownloadManager, SdkHandle);
    const int32_t iSequence = StartTime(3);
    const DownloadStartHead struHead = SentByFile().struHead;
    platform.OnNextCall(StopCall,
                        [&](const CCall&, const auto& proceed)
                        {
                            // Reports that were on their way as the host stopped.
                            Report(struHead, 128, iSequence, 4);
                            EXPECT_EQ(AskNextFile(struHead, iSequence), "");
                            const int32_t iResult = proceed();

                            // The platform gives the number to another manager's start before this stop returns.
                            platform.Service<StandIn::CDownloads>().SetNextSequence(iSequence);
                            DownloadTimeParam struTime{T + 50, 0, T + 250, 11, 12, RecordSource::Center, vecFiles};
                            DownloadRecordParam struOther = struDownload;
                            struOther.strLocalPath = folder.Path("other");
                            EXPECT_EQ(pOther->StartDownloadParamByTime(ChannelId, &struTime, &struOther), iSequence);
                            EXPECT_EQ(pDownloads->PauseDownload(iSequence), ResultCode::Refused);
                            EXPECT_EQ(pDownloads->ResumeDownload(iSequence), ResultCode::Refused);
                            EXPECT_EQ(pDownloads->StopDownload(iSequence), ResultCode::Refused);
                            return iResult;
                        });
    EXPECT_EQ(pDownloads->StopDownload(iSequence), 0);

    RunSteps(StepsForAnyDownload);
    EXPECT_THAT(recorder.All(), IsEmpty());
    EXPECT_EQ(RangesIn("other"), AllThreeRanges);
    EXPECT_THAT(platform.Calls(StopCall), testing::SizeIs(1));
    EXPECT_THAT(platform.Calls("ZORVA_PauseDownloadRecord"), IsEmpty());
    EXPECT_THAT(platform.Calls("ZORVA_ResumeDownloadRecord"), IsEmpty());
}

TEST_F(DownloadRunTest, StopThatTheFirstReportCausesReachesTheStartStillUnderWay)
{
    recorder.onNotify = [&](const Param& struParam) { pDownloads->StopDownload(struParam.iSequence); };
    BeforeStartReturns(
        [&](int32_t)
        {
            // The observer runs as soon as the report is posted, before the callback goes on.
            host.AfterNextLoopPost([&] { host.Loop().RunUntilIdle(); });
            RunSteps(1);
        });
    EXPECT_GT(StartTime(3), 0);
    EXPECT_THAT(recorder.All(), testing::SizeIs(1));
    EXPECT_FALSE(pDownloads->IsDownloading());
}

TEST_F(DownloadRunTest, LateReportsOfAStoppedDownloadLeaveTheOneThatGetsItsNumberAlone)
{
    const int32_t iStopped = StartTime(3);
    const DownloadStartHead struStopped = SentByFile().struHead;
    pDownloads->StopDownload(iStopped);
    platform.Service<StandIn::CDownloads>().SetNextSequence(iStopped);
    EXPECT_EQ(StartTime(3), iStopped);

    EXPECT_EQ(AskNextFile(struStopped, iStopped), "");
    Report(struStopped, 128, iStopped, -1);
    EXPECT_THAT(pDownloads->GetDownloadInfos(), ElementsAre(Key(iStopped)));
    RunSteps(StepsForAnyDownload);
    EXPECT_EQ(RangesIn("clip"), AllThreeRanges);
}

TEST_F(DownloadRunTest, NothingMoreIsToldOfADownloadOnceItIsStoppedOrFinished)
{
    const int32_t iStopped = StartTime(3);
    const DownloadStartHead struStopped = SentByFile().struHead;
    const int32_t iFinished = StartFile(3);
    const DownloadStartHead struFinished = SentByFile().struHead;
    Report(struFinished, 128, iFinished, -1);
    pDownloads->StopDownload(iStopped);
    RunAll();
    recorder.Take();

    for (const auto& [struHead, iSequence] : {std::pair(struStopped, iStopped), std::pair(struFinished, iFinished)})
    {
        Report(struHead, 128, iSequence, 4);
        EXPECT_EQ(AskNextFile(struHead, iSequence), "");
        Report(struHead, 128, iSequence, -1);
    }
    RunAll();
    EXPECT_THAT(recorder.All(), IsEmpty());
}

TEST_F(DownloadRunTest, EarlyRequestsForTheNextFileFindTheirOwnStart)
{
    const int32_t iStopped = StartTime(3);
    const DownloadStartHead struStopped = SentByFile().struHead;
    pDownloads->StopDownload(iStopped);

    DownloadStartHead struOuter{};
    BeforeStartReturns(
        [&](int32_t iOuter)
        {
            struOuter = SentByFile().struHead;
            BeforeStartReturns(
                [&](int32_t iInner)
                {
                    EXPECT_EQ(AskNextFile(struStopped, iStopped), "");
                    EXPECT_EQ(AskNextFile(struOuter, iOuter), "b");
                    EXPECT_EQ(AskNextFile(SentByFile().struHead, iInner), "c");
                    Report(SentByFile().struHead, 128, iInner, -1);
                });
            StartTime(3, T + 150);
        });
    const int32_t iSequence = StartTime(3);
    EXPECT_EQ(AskNextFile(struOuter, iSequence), "c");
    EXPECT_THAT(pDownloads->GetDownloadInfos(), ElementsAre(Key(iSequence)));
}

TEST_F(DownloadRunTest, DestroyStopsEveryDownloadAndLaterCallbacksDoNothing)
{
    StartTime(2);
    const int32_t iSequence = StartTime(3);
    RunSteps(2);
    recorder.Take();
    Recreate();
    EXPECT_EQ(platform.Service<StandIn::CDownloads>().OpenCount(), 0U);

    EXPECT_EQ(AskNextFile(SentByFile().struHead, iSequence), "");
    Report(SentByFile().struHead, 128, iSequence);
    RunSteps(StepsForAnyDownload);
    EXPECT_THAT(recorder.All(), IsEmpty());
}

TEST_F(DownloadRunTest, DestroyStopsWhatStillRunsAsItStopsAnotherAndLeavesAloneWhatFinished)
{
    const int32_t iStopped = StartTime(2);
    struDownload.strLocalPath = folder.Path("second");
    const int32_t iSecond = StartTime(2);
    const auto stopsInside = [&](std::function<void()> action)
    {
        platform.OnNextCall(StopCall,
                            [&, action = std::move(action)](const CCall& call, const auto& proceed)
                            {
                                EXPECT_EQ(call.Int(1), iStopped);
                                const int32_t iResult = proceed();
                                action();
                                return iResult;
                            });
        pDownloads.reset();
        return platform.Calls(StopCall).size();
    };

    // The second only moves on while the first is stopped.
    EXPECT_EQ(stopsInside([&] { RunSteps(1); }), 2U);
    EXPECT_EQ(platform.Service<StandIn::CDownloads>().OpenCount(), 0U);

    // The second finishes, and the platform gives its number to another manager's start.
    Recreate();
    platform.ClearCalls();
    Feature<IDownloadManager> pOther =
        Create(&IPlaybackManagerEx::CreateDownloadManager, &IPlaybackManagerEx::DestroyDownloadManager, SdkHandle);
    platform.Service<StandIn::CDownloads>().SetNextSequence(iStopped);
    struDownload.strLocalPath = folder.Path("stopped");
    EXPECT_EQ(StartTime(2), iStopped);
    struDownload.strLocalPath = folder.Path("finishing");
    EXPECT_EQ(StartTime(2), iSecond);
    const auto finishAndStartOther = [&]
    {
        RunSteps(StepsForAnyDownload);
        platform.Service<StandIn::CDownloads>().SetNextSequence(iSecond);
        DownloadTimeParam struTime{T + 50, 0, T + 250, 11, 12, RecordSource::Device, vecFiles};
        DownloadRecordParam struOther = struDownload;
        struOther.strLocalPath = folder.Path("other");
        EXPECT_EQ(pOther->StartDownloadParamByTime(ChannelId, &struTime, &struOther), iSecond);
    };
    EXPECT_EQ(stopsInside(finishAndStartOther), 1U);
    RunSteps(StepsForAnyDownload);
    EXPECT_EQ(folder.Read("other"), folder.Read("finishing"));
    EXPECT_FALSE(pOther->IsDownloading());
}

TEST_F(DownloadRunTest, ProgressJoinsThePlatformsAnswerWithTheRequest)
{
    struDownload.iExpectedSize = 9000;
    struDownload.strTaskText = "task";
    const int32_t iSequence = StartTime(2);
    platform.OnNextCall(GetInfo,
                        [](const CCall& call, const auto& proceed)
                        {
                            DownloadProgressAnswer& struAnswer = *call.Pointer<DownloadProgressAnswer*>(2);
                            proceed();
                            std::tie(struAnswer.iTaskValue1, struAnswer.iRecordType, struAnswer.iTaskValue2,
                                     struAnswer.nTaskValue3, struAnswer.iTaskValue4, struAnswer.nFileKey) =
                                std::tuple(31, 32, 33, 34, 35, 36);
                            std::strcpy(struAnswer.szFileText, "text");
                            return 0;
                        });
    RunSteps(3);

    const DownloadTask struInfo = pDownloads->GetDownloadInfos().at(iSequence);
    EXPECT_THAT(std::tie(struInfo.iSequence, struInfo.iTaskValue1, struInfo.iDownloadType, struInfo.iRecordSource,
                         struInfo.iRecordType, struInfo.iTaskValue2, struInfo.iTaskValue3, struInfo.iTaskValue4,
                         struInfo.iFileKey),
                FieldsAre(iSequence, 31, 0, 2, 32, 33, 34, 35, 36));
    EXPECT_THAT(std::tie(struInfo.iTotalSize, struInfo.iDownloadedKB, struInfo.iPercent, struInfo.tBeginTime,
                         struInfo.tEndTime),
                FieldsAre(9000, 3, 34, T + 50, T + 250));
    EXPECT_THAT(std::tie(struInfo.strChannelId, struInfo.lstFilePaths, struInfo.strFileText, struInfo.strTaskText),
                FieldsAre(ChannelId, ElementsAre(folder.Path("clip")), "text", "task"));
    EXPECT_THAT(pDownloads->GetBlankDownloadInfos(), IsEmpty());
}

TEST_F(DownloadRunTest, ProgressLeavesOutWhatItCannotMeasureAndShowsACloudFilesOwnTimes)
{
    StartTime(2);
    const int32_t iCloud = StartFile(6, T + 30);
    struDownload.iExpectedSize = 0;
    StartTime(2);
    platform.FailNext(GetInfo, 42);

    const DownloadTaskMap mapInfos = pDownloads->GetDownloadInfos();
    ASSERT_THAT(mapInfos, ElementsAre(Key(iCloud)));
    const DownloadTask& struInfo = mapInfos.at(iCloud);
    EXPECT_THAT(std::tie(struInfo.iDownloadType, struInfo.tBeginTime, struInfo.tEndTime), FieldsAre(1, T, T + 600));
}

TEST_F(DownloadRunTest, ProgressAnswerIsHeldToItsFields)
{
    const int32_t iSequence = StartTime(2);
    platform.OnNextCall(GetInfo,
                        [](const CCall& call, const auto&)
                        {
                            std::memset(call.Pointer<void*>(2), 'x', sizeof(DownloadProgressAnswer));
                            return 0;
                        });
    const DownloadTask struInfo = pDownloads->GetDownloadInfos().at(iSequence);
    EXPECT_EQ(struInfo.iPercent, INT32_MAX);
    EXPECT_EQ(struInfo.lstFilePaths.size(), 500U);
    EXPECT_EQ(struInfo.lstFilePaths.back().size(), 1024U);
    EXPECT_EQ(struInfo.strFileText.size(), 64U);
}

class ThreadedDownloadTest : public DownloadRunTest
{
protected:
    ThreadedDownloadTest() : DownloadRunTest(StandIn::Mode::Threaded) {}
};

TEST_F(ThreadedDownloadTest, StartHoldsNoLockWhileThePlatformsThreadsRunDownloadsToTheirEnd)
{
    StartTime(3);
    struDownload.strLocalPath = folder.Path("second");
    const auto bothFinished = [&]
    {
        pDownloads->GetDownloadInfos();
        const std::vector<int32_t> vecPercents = recorder.Each(&Param::iPercent);
        return std::count(vecPercents.begin(), vecPercents.end(), -1) == 2;
    };
    BeforeStartReturns([&](int32_t) { EXPECT_TRUE(runtime.RunUntil(bothFinished)); });
    StartTime(3);

    EXPECT_FALSE(pDownloads->IsDownloading());
    EXPECT_EQ(RangesIn("clip"), AllThreeRanges);
    EXPECT_EQ(RangesIn("second"), AllThreeRanges);
}

TEST_F(ThreadedDownloadTest, RequestsForTheNextFileFromThePlatformsThreadMeetTheHostsStop)
{
    constexpr int32_t Rounds = 200;
    for (int32_t iRound = 0; iRound < Rounds; ++iRound)
    {
        const int32_t iSequence = StartTime(3);
        const DownloadStartHead struHead = SentByFile().struHead;
        std::atomic<bool> bStopped{false};
        std::thread platformThread(
            [&]
            {
                while (!bStopped)
                {
                    AskNextFile(struHead, iSequence);
                }
            });
        EXPECT_EQ(pDownloads->StopDownload(iSequence), 0);
        bStopped = true;
        platformThread.join();
        EXPECT_FALSE(pDownloads->IsDownloading());
    }
}

TEST_F(ThreadedDownloadTest, ObserverMayDestroyTheManagerWhileTheStartThatToldItIsUnderWay)
{
    std::atomic<bool> bDestroyed{false};
    recorder.onNotify = [&](const Param&)
    {
        if (pDownloads)
        {
            pDownloads.reset();
            bDestroyed = true;
        }
    };
    platform.DuringNext("ZORVA_SetDownloadMaxTaskNum",
                        [&] { EXPECT_TRUE(runtime.RunUntil([&] { return bDestroyed.load(); })); });
    EXPECT_EQ(StartTime(3), NoDownload);

    EXPECT_EQ(platform.Service<StandIn::CDownloads>().OpenCount(), 0U);
    EXPECT_THAT(recorder.All(), testing::SizeIs(1));
}

} // namespace
} // namespace Kelvane::Testing
