// What a start sends to the platform, and when it sends nothing.

#include "Download/DownloadTest.h"
#include "Support/Slots.h"

namespace Kelvane::Testing
{
namespace
{

class DownloadStartTest : public DownloadTest
{
protected:
    DownloadStartTest()
    {
        const std::vector<DownloadRecordItem> vecItems = {{1, 2, 3, 4, 5, 6, "item"}, {}};
        struDownload = {folder.Path("clip"), 5000, 0, 21, 22, "stale", "task", 23, vecItems, 24, 25, "p1", "p2", -26};
    }

    template <class TRecord>
    void ExpectSharedFields(const TRecord& struSent)
    {
        EXPECT_EQ(struDownload.strChannelId, ChannelId);
        EXPECT_STREQ(struSent.struHead.szChannelId, ChannelId);
        EXPECT_STREQ(struSent.struHead.szDeviceId, DeviceId);
        EXPECT_EQ(struSent.szLocalPath, folder.Path("clip"));
        EXPECT_THAT(std::tie(struSent.iFileStorageValue, struSent.nExpectedSize, struSent.iParamValue1,
                             struSent.bParamFlag1, struSent.bParamFlag2, struSent.iParamShort1, struSent.iParamShort2,
                             struSent.nParamValue2, struSent.iStreamTimeout),
                    FieldsAre(1024, 5000, 21, 22, 23, 24, 25, -26, 10));
        const DownloadItemFields& struItem = struSent.struItem;
        EXPECT_STREQ(struItem.szItemText, "item");
        EXPECT_THAT(std::tie(struItem.iItemValue1, struItem.iItemValue2, struItem.iItemValue3, struItem.iItemValue4,
                             struItem.iItemValue5, struItem.iItemValue6),
                    FieldsAre(1, 2, 3, 4, 5, 6));
    }

    /// Source, begin, end, name, key, time text and text 1 of the latest start by file.
    auto SentFile() const
    {
        const DownloadFileFields struFile = SentByFile().struFile;
        return std::tuple(struFile.iRecordSource, struFile.tBeginTime, struFile.tEndTime,
                          std::string(struFile.szFileName), struFile.nFileKey, std::string(struFile.szTimeText),
                          std::string(struFile.szText1));
    }
};

TEST(DownloadInterface, KeepsItsSlots)
{
    using I = IDownloadManager;
    EXPECT_EQ(SlotsOf(&I::GetObjectId, &I::StartDownloadParamByTime, &I::StartDownloadParamByFile, &I::StopDownload,
                      &I::PauseDownload, &I::ResumeDownload, &I::IsDownloading, &I::GetDownloadInfos,
                      &I::GetBlankDownloadInfos, &I::SetReserved, &I::DoReserved, &I::RegisterObserver,
                      &I::UnRegisterObserver),
              SlotRange(1, 13));
}

TEST_F(DownloadStartTest, DeviceIsAskedByTime)
{
    EXPECT_GT(StartTime(2), 0);
    const auto struSent = SentByTime();
    ExpectSharedFields(struSent);
    EXPECT_THAT(std::tie(struSent.iRecordSource, struSent.iTimeValue1, struSent.iTimeValue2, struSent.tBeginTime,
                         struSent.tEndTime),
                FieldsAre(2, 11, 12, Utc(T + 50), Utc(T + 250)));
    ASSERT_THAT(platform.CallNames(), ElementsAre(StartByTime, "ZORVA_SetDownloadMaxTaskNum"));
    EXPECT_EQ(platform.Calls()[0].Int(0), SdkHandle);
    EXPECT_EQ(platform.Calls()[1].Int(1), 5);
}

TEST_F(DownloadStartTest, CentralStorageIsAskedForItsFirstFileWithoutTheParamTexts)
{
    EXPECT_GT(StartTime(3, T + 150), 0);
    ExpectSharedFields(SentByFile());
    EXPECT_THAT(SentFile(), FieldsAre(3, Utc(T + 150), Utc(T + 200), "b", -5, "two b", "one b"));
    EXPECT_STREQ(SentByFile().szParamText1, "");
    EXPECT_STREQ(SentByFile().szParamText2, "");
}

TEST_F(DownloadStartTest, FileGoesOutInUtcAndACloudFileInOffsets)
{
    EXPECT_GT(StartFile(3, T + 30), 0);
    ExpectSharedFields(SentByFile());
    EXPECT_THAT(SentFile(), FieldsAre(3, Utc(T), Utc(T + 600), "a", -5, "two", "one"));
    EXPECT_STREQ(SentByFile().szParamText1, "p1");
    EXPECT_STREQ(SentByFile().szParamText2, "p2");

    StartFile(6, T + 30);
    EXPECT_THAT(SentFile(), FieldsAre(6, 30, 600, "a", -5, "30-600", "one"));
    StartFile(9, 0);
    EXPECT_THAT(SentFile(), FieldsAre(9, 0, 600, "a", -5, "0-600", "one"));
}

TEST_F(DownloadStartTest, OnlyASlowDevicesOwnRecordsGetTheLongTimeout)
{
    struDevice.iDevAccessType = 99;
    host.SetDevice(struDevice);
    vecFiles[0].iRecordSource = 2;
    StartTime(3);
    EXPECT_EQ(SentByFile().iStreamTimeout, 10);
    StartFile(3);
    EXPECT_EQ(SentByFile().iStreamTimeout, 10);

    StartTime(2);
    StartFile(2);
    EXPECT_EQ(SentByTime().iStreamTimeout, 20);
    EXPECT_EQ(SentByFile().iStreamTimeout, 20);
    EXPECT_TRUE(Logged(4, "set rtsp timeout 20s", "Kelvane::CDownloadManager::StartDownloadParamByTime"));
    EXPECT_TRUE(Logged(4, "set rtsp timeout 20s", "Kelvane::CDownloadManager::StartDownloadParamByFile"));
}

TEST_F(DownloadStartTest, UnusableRequestsReachNoPlatform)
{
    DownloadTimeParam struTime;
    PlaybackFileParam struFile;
    EXPECT_EQ(pDownloads->StartDownloadParamByTime(ChannelId, nullptr, &struDownload), -1);
    EXPECT_EQ(pDownloads->StartDownloadParamByTime(ChannelId, &struTime, nullptr), -1);
    EXPECT_EQ(pDownloads->StartDownloadParamByFile(ChannelId, nullptr, &struDownload), -1);
    EXPECT_EQ(pDownloads->StartDownloadParamByFile(ChannelId, &struFile, nullptr), -1);
    EXPECT_EQ(struDownload.strChannelId, "stale");
    EXPECT_EQ(StartTime(1), 0);
    EXPECT_EQ(StartTime(6), 0);
    EXPECT_EQ(StartTime(3, T + 400, T + 500), 0);
    for (const int32_t iSource : {1, 2, 3, 6, 9})
    {
        EXPECT_EQ(StartTime(iSource, T + 150, T + 149), 0) << "a range that ends before it begins, source " << iSource;
    }
    EXPECT_THAT(platform.CallNames(), IsEmpty());
}

TEST_F(DownloadStartTest, RangeOfOneMomentIsStillAskedFor)
{
    StartTime(2, T + 150, T + 150);
    StartTime(3, T + 100, T + 100);
    EXPECT_THAT(platform.CallNames(),
                ElementsAre(StartByTime, "ZORVA_SetDownloadMaxTaskNum", StartByFile, "ZORVA_SetDownloadMaxTaskNum"));
}

TEST_F(DownloadStartTest, TheSequenceAloneTellsWhetherADownloadRuns)
{
    platform.FailNext(StartByTime, 0);
    EXPECT_EQ(StartTime(2), 0);
    EXPECT_FALSE(pDownloads->IsDownloading());
    EXPECT_EQ(platform.CallNames().back(), "ZORVA_SetDownloadMaxTaskNum");

    platform.OnNextCall(StartByTime, [](const CCall&, const auto& proceed) { return proceed() + 42; });
    EXPECT_GT(StartTime(2), 0);
    EXPECT_TRUE(pDownloads->IsDownloading());
}

TEST_F(DownloadStartTest, ASequenceOfZeroOrBelowStartsNothing)
{
    const auto writeBack = [&](const char* szStart, int32_t iSequence)
    {
        platform.OnNextCall(szStart,
                            [iSequence](const CCall& call, const auto&)
                            {
                                *call.Pointer<int32_t*>(2) = iSequence;
                                return 0;
                            });
    };
    for (const int32_t iSequence : {-1, 0, INT32_MIN})
    {
        writeBack(StartByTime, iSequence);
        EXPECT_EQ(StartTime(2), NoDownload) << iSequence;
        writeBack(StartByFile, iSequence);
        EXPECT_EQ(StartFile(3), NoDownload) << iSequence;
        writeBack(StartByFile, iSequence); // Central storage is asked for its files.
        EXPECT_EQ(StartTime(3), NoDownload) << iSequence;
        EXPECT_FALSE(pDownloads->IsDownloading());
        EXPECT_THAT(pDownloads->GetDownloadInfos(), IsEmpty());
    }
    writeBack(StartByFile, 1);
    EXPECT_EQ(StartFile(3), 1);
    EXPECT_TRUE(pDownloads->IsDownloading());
}

TEST_F(DownloadStartTest, FileStorageValueFollowsItsOwnSetting)
{
    Talmer::FileStorageConfigInfo struConfig;
    struConfig.iFileStorageValue = 64;
    host.SetFileStorageConfig(struConfig);
    host.NotifyFileStorageConfig(4);
    StartTime(2);
    EXPECT_EQ(SentByTime().iFileStorageValue, 1024);
    host.NotifyFileStorageConfig(1);
    StartTime(2);
    EXPECT_EQ(SentByTime().iFileStorageValue, 64);
}

TEST_F(DownloadStartTest, AnyMissingManagerLeavesOnlyTheStartByTime)
{
    VeskPluginAPI::IAbstractResourceManager* managers[] = {host.LocalConfig(), host.UserManager(), host.GroupManager()};
    for (auto* pMissing : managers)
    {
        SCOPED_TRACE(pMissing->GetName());
        pPlugin->RemoveResourceManager(pMissing);
        Recreate();
        EXPECT_EQ(host.ObserverCount(), 0U);
        EXPECT_EQ(StartFile(3), -1);
        StartTime(2);
        EXPECT_EQ(SentByTime().iFileStorageValue, 512);
        EXPECT_EQ(SentByTime().tBeginTime, pMissing == host.GroupManager() ? T + 50 : Utc(T + 50));
        pPlugin->AddResourceManager(pMissing);
    }
}

} // namespace
} // namespace Kelvane::Testing
