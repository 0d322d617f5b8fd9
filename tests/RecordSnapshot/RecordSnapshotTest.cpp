#include "Support/PluginTest.h"
#include "Support/Recorder.h"
#include "Support/Slots.h"
#include "Support/TempFolder.h"

#include <Kelvane/IRecordSnapshot.h>
#include <StandIn/Recordings.h>
#include <ZORVA/Snapshot.h>

namespace Kelvane::Testing
{
namespace
{

using Param = IRecordSnapshotObserver::Param;
using testing::FieldsAre;
using testing::StartsWith;

constexpr int64_t T = 1'700'000'000;
constexpr char ByTime[] = "ZORVA_PlaybackSnapshotByTime";
constexpr char ByFile[] = "ZORVA_PlaybackSnapshotByFile";
constexpr char JpegMark[] = "\xFF\xD8";

RecordFileInfo File(const std::string& strName, int64_t tBegin, int64_t tEnd)
{
    RecordFileInfo struFile;
    struFile.strFileName = strName;
    struFile.tBeginTime = tBegin;
    struFile.tEndTime = tEnd;
    struFile.iFileKey = -2;
    struFile.strText1 = "one";
    struFile.strText2 = "two";
    return struFile;
}

ChannelRecordFiles Channel(std::vector<RecordFileInfo> vecFiles, int32_t iResult = 0)
{
    return {ChannelId, "", iResult, std::move(vecFiles)};
}

class RecordSnapshotTest : public PluginTest
{
protected:
    RecordSnapshotTest()
    {
        store.Add({ChannelId, 2, Utc(T), Utc(T + 100), "a"});
        store.Add({ChannelId, 3, Utc(T + 100), Utc(T + 200), "b"});
        Recreate();
    }

    void Recreate()
    {
        pSnapshot =
            Create(&IPlaybackManagerEx::CreateRecordSnapshot, &IPlaybackManagerEx::DestroyRecordSnapshot, SdkHandle);
        pSnapshot->RegisterObserver(&recorder);
    }

    RecordSnapshotParam Request(int32_t iSource, int64_t tBegin, int64_t tEnd,
                                std::vector<ChannelRecordFiles> vecChannels = {})
    {
        return {ChannelId, folder.Path("shot.jpg"), 77, {0, tBegin, tEnd, iSource, 4, 2, std::move(vecChannels)}};
    }

    /// Takes the snapshot and gives its result.
    int32_t Take(const RecordSnapshotParam& struRequest)
    {
        platform.ClearCalls();
        pSnapshot->RecordSnapshot(struRequest, false);
        RunAll();
        return recorder.Take().at(0).iResult;
    }

    auto SentByTime() const { return platform.Calls(ByTime).at(0).Record<PlaybackByTimeStartRecord>(1); }
    auto SentByFile() const { return platform.Calls(ByFile).at(0).Record<PlaybackByFileStartRecord>(1); }

    StandIn::CRecordings& store = platform.Service<StandIn::CRecordings>();
    CTempFolder folder;
    CRecorder<IRecordSnapshotObserver> recorder;
    Feature<IRecordSnapshot> pSnapshot;
};

TEST(RecordSnapshotInterface, KeepsItsSlots)
{
    using I = IRecordSnapshot;
    EXPECT_EQ(SlotsOf(&I::GetObjectId, &I::RecordSnapshot, &I::LocalRecordSnapshot, &I::RegisterObserver,
                      &I::UnRegisterObserver),
              SlotRange(1, 5));
}

TEST_F(RecordSnapshotTest, DeviceIsAskedByTimeAndThePictureIsWritten)
{
    const uint32_t iSequence = pSnapshot->RecordSnapshot(Request(2, T + 10, T + 20), false);
    EXPECT_THAT(host.Pool().Keys(), ElementsAre("CRecordSnapshot" + std::to_string(pSnapshot->GetObjectId())));
    RunAll();

    EXPECT_THAT(recorder.All(), ElementsAre(FieldsAre(pSnapshot->GetObjectId(), 0, 0, iSequence,
                                                      folder.Path("shot.jpg"), T + 10, 0, SdkHandle)));
    EXPECT_THAT(folder.Read("shot.jpg"), StartsWith(JpegMark));
    const auto struSent = SentByTime();
    EXPECT_STREQ(struSent.szChannelId, ChannelId);
    EXPECT_STREQ(struSent.szDeviceId, DeviceId);
    EXPECT_THAT(std::tie(struSent.tBeginTime, struSent.tPlayTime, struSent.tEndTime),
                FieldsAre(Utc(T + 10), Utc(T + 10), Utc(T + 20)));
    EXPECT_THAT(std::tie(struSent.iRecordSource, struSent.iStreamType, struSent.iRecordType, struSent.iStreamTimeout),
                FieldsAre(2, 2, 4, 0));
}

TEST_F(RecordSnapshotTest, ByTimeWidensAMomentDropsAnUnknownStreamAndWaitsForASlowDevice)
{
    struDevice.iDevAccessType = 99;
    host.SetDevice(struDevice);
    RecordSnapshotParam struRequest = Request(2, T, T);
    struRequest.struRecordFileSet.iStreamType = 6;
    EXPECT_EQ(Take(struRequest), 0);
    EXPECT_EQ(SentByTime().tEndTime, Utc(T + 2));
    EXPECT_EQ(SentByTime().iStreamType, 0);
    EXPECT_EQ(SentByTime().iStreamTimeout, 20);
}

TEST_F(RecordSnapshotTest, WithoutAGroupManagerTimesStayAsTheyAre)
{
    pPlugin->RemoveResourceManager(host.GroupManager());
    Recreate();
    Take(Request(2, T, T + 1));
    EXPECT_EQ(SentByTime().tBeginTime, T);
}

TEST_F(RecordSnapshotTest, CentralStorageIsAskedForTheFirstFileThatEndsAfterTheBegin)
{
    const auto vecChannels = {Channel({}, -107303), Channel({File("a", T, T + 100), File("b", T + 110, T + 200)})};
    EXPECT_EQ(Take(Request(3, T + 100, T + 150, vecChannels)), 0);

    const auto struSent = SentByFile();
    EXPECT_STREQ(struSent.szChannelId, ChannelId);
    EXPECT_STREQ(struSent.szDeviceId, DeviceId);
    EXPECT_STREQ(struSent.szFileName, "b");
    EXPECT_STREQ(struSent.szText1, "one");
    EXPECT_STREQ(struSent.szTimeText, "two");
    EXPECT_THAT(std::tie(struSent.tBeginTime, struSent.tEndTime, struSent.iRecordSource, struSent.nFileKey,
                         struSent.nSnapshotValue),
                FieldsAre(Utc(T + 110), Utc(T + 150), 3, 0xFFFFFFFE, 77));
    EXPECT_THAT(folder.Read("shot.jpg"), StartsWith(JpegMark));
    EXPECT_TRUE(Logged(4, "struParam.struRecordFileSet.vecAllRecordFiles[0].iResult= -107303",
                       "Kelvane::CRecordSnapshot::HandleRecordSnapshot"));
}

TEST_F(RecordSnapshotTest, RangeAfterEveryFileAsksTheFirstForADay)
{
    EXPECT_EQ(Take(Request(3, 30000, 30010, {Channel({File("a", 28900, 29000), File("b", 29000, 29100)})})), 0);
    EXPECT_STREQ(SentByFile().szFileName, "a");
    EXPECT_EQ(SentByFile().tBeginTime, 1200);
    EXPECT_EQ(SentByFile().tEndTime, 1200 + 86399);
    EXPECT_TRUE(Logged(6, "ZORVA_PlaybackSnapshotByFile err,beginTime=1200 ,endTime=200"));
}

TEST_F(RecordSnapshotTest, CloudFileKeepsItsTimesAndItsOwnChannel)
{
    RecordFileInfo struFile = File("a", 30, 600);
    EXPECT_EQ(Take(Request(6, T, T, {Channel({struFile})})), 0);
    const auto struSent = SentByFile();
    EXPECT_STREQ(struSent.szChannelId, ChannelId);
    EXPECT_STREQ(struSent.szDeviceId, "");
    EXPECT_STREQ(struSent.szTimeText, "30-600");
    EXPECT_THAT(std::tie(struSent.tBeginTime, struSent.tEndTime, struSent.iRecordSource, struSent.nFileKey,
                         struSent.nSnapshotValue),
                FieldsAre(30, 600, 6, 0, 0));

    struFile.strChannelId = "other$1";
    EXPECT_EQ(Take(Request(9, T, T, {Channel({struFile})})), StandIn::PlatformError::NotFound);
    EXPECT_STREQ(SentByFile().szChannelId, "other$1");
}

TEST_F(RecordSnapshotTest, EachWayLogsItsOutcomeUnderItsOwnLabel)
{
    const struct
    {
        int32_t iSource;
        const char* szCall;
        std::string strWay;
    } cases[] = {{2, ByTime, "ByTime"}, {3, ByFile, "ByFile"}, {6, ByFile, "ByOSS"}};
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.strWay);
        const RecordSnapshotParam struRequest = Request(test.iSource, T, T + 1, {Channel({File("a", T, T + 100)})});
        const std::string strName = "ZORVA_PlaybackSnapshot" + test.strWay;
        const std::string strLabel = "Kelvane::CRecordSnapshot::RecordSnapshot" + test.strWay;

        platform.FailNext(test.szCall, 42);
        EXPECT_EQ(Take(struRequest), 42);
        EXPECT_TRUE(Logged(6, strName + " failed. error code = 42", strLabel));
        EXPECT_FALSE(Logged(4, strName + " success.", strLabel));
        EXPECT_EQ(Take(struRequest), 0);
        EXPECT_TRUE(Logged(4, strName + " success.", strLabel));
    }
}

TEST_F(RecordSnapshotTest, RequestThatReachesNoPlatformNeverReportsSuccess)
{
    const ChannelRecordFiles struFull = Channel({File("a", T, T + 100)});
    const struct
    {
        int32_t iSource;
        std::vector<ChannelRecordFiles> vecChannels;
        int32_t iResult;
    } cases[] = {
        {3, {}, -1},
        {3, {Channel({}, -107303)}, -1},
        {6, {}, -1},
        {6, {Channel({}), struFull}, -1},
        {1, {}, -1},
        {1, {struFull}, -1},
        {1, {Channel({}, -107303)}, -107303},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(&test - cases);
        EXPECT_EQ(Take(Request(test.iSource, T, T + 1, test.vecChannels)), test.iResult);
        EXPECT_THAT(platform.CallNames(), IsEmpty());
    }
}

TEST_F(RecordSnapshotTest, LocalFileReportsThePlatformsValueOnlyWhenAsked)
{
    folder.Write("clip");
    const std::string strPicture = folder.Path("local.bmp");
    const uint32_t iFirst = pSnapshot->LocalRecordSnapshot({folder.Path("clip"), strPicture, 1});
    pSnapshot->LocalRecordSnapshot({folder.Path("clip"), strPicture, 0});
    pSnapshot->LocalRecordSnapshot({folder.Path("missing"), strPicture, 1});
    RunAll();

    EXPECT_THAT(recorder.All().at(0), FieldsAre(pSnapshot->GetObjectId(), 1, 0, iFirst, strPicture, 0, 160, SdkHandle));
    EXPECT_THAT(recorder.Each(&Param::nLocalValue), ElementsAre(160, 0, 0));
    EXPECT_THAT(recorder.Each(&Param::iResult), ElementsAre(0, 0, StandIn::PlatformError::NotFound));
    EXPECT_THAT(folder.Read("local.bmp"), StartsWith("BM"));
}

TEST_F(RecordSnapshotTest, WaitingSnapshotsAreDroppedOnlyOnRequestOrByDestroy)
{
    const RecordSnapshotParam struRequest = Request(2, T, T + 1);
    pSnapshot->RecordSnapshot(struRequest, false);
    pSnapshot->LocalRecordSnapshot({});
    const uint32_t iClearing = pSnapshot->RecordSnapshot(struRequest, true);
    const uint32_t iAdded = pSnapshot->RecordSnapshot(struRequest, false);
    RunAll();
    EXPECT_NE(iClearing, iAdded);
    EXPECT_THAT(recorder.Each(&Param::iSequence), ElementsAre(iClearing, iAdded));

    pSnapshot->RecordSnapshot(struRequest, false);
    pSnapshot.reset();
    EXPECT_THAT(host.Pool().Keys(), IsEmpty());
}

} // namespace
} // namespace Kelvane::Testing
