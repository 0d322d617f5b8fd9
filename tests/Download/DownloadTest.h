#pragma once

#include "Support/PluginTest.h"
#include "Support/Recorder.h"
#include "Support/TempFolder.h"

#include <Kelvane/IDownloadManager.h>
#include <StandIn/Downloads.h>
#include <StandIn/Recordings.h>
#include <ZORVA/Download.h>

namespace Kelvane::Testing
{

using StandIn::CCall;
using testing::FieldsAre;

constexpr int64_t T = 1'700'000'000;
constexpr char StartByTime[] = "ZORVA_StartDownloadRecordByTime";
constexpr char StartByFile[] = "ZORVA_StartDownloadRecordByFile";

/// The channel has the central-storage files a, b and c of 100 seconds each from `T` on, and as much on its device.
class DownloadTest : public PluginTest
{
protected:
    using Param = IDownloadManagerObserver::Param;

    explicit DownloadTest(StandIn::Mode enumMode = StandIn::Mode::Stepped) : PluginTest(enumMode)
    {
        auto& store = platform.Service<StandIn::CRecordings>();
        store.Add({ChannelId, RecordSource::Device, Utc(T), Utc(T + 300)});
        int64_t tBegin = T;
        for (const std::string strName : {"a", "b", "c"})
        {
            store.Add({ChannelId, RecordSource::Center, Utc(tBegin), Utc(tBegin + 100), strName});
            RecordFileInfo& struFile = vecFiles.emplace_back();
            struFile.iRecordSource = RecordSource::Center;
            struFile.tBeginTime = tBegin;
            struFile.tEndTime = tBegin += 100;
            struFile.strFileName = strName;
            struFile.iFileKey = -5;
            struFile.strText1 = "one " + strName;
            struFile.strText2 = "two " + strName;
        }
        struDownload.strLocalPath = folder.Path("clip");
        struDownload.iExpectedSize = StandIn::DownloadRangeBytes;
        Recreate();
    }

    void Recreate()
    {
        pDownloads =
            Create(&IPlaybackManagerEx::CreateDownloadManager, &IPlaybackManagerEx::DestroyDownloadManager, SdkHandle);
        pDownloads->RegisterObserver(&recorder);
    }

    int32_t StartTime(int32_t iSource, int64_t tBegin = T + 50, int64_t tEnd = T + 250)
    {
        DownloadTimeParam struTime{tBegin, 0, tEnd, 11, 12, iSource, vecFiles};
        return pDownloads->StartDownloadParamByTime(ChannelId, &struTime, &struDownload);
    }

    int32_t StartFile(int32_t iSource, int64_t tPlayTime = 0)
    {
        PlaybackFileParam struFile;
        struFile.iRecordSource = iSource;
        struFile.strFileName = "a";
        struFile.nFileKey = -5;
        struFile.tBeginTime = T;
        struFile.tEndTime = T + 600;
        struFile.tPlayTime = tPlayTime;
        struFile.strText1 = "one";
        struFile.strText2 = "two";
        return pDownloads->StartDownloadParamByFile(ChannelId, &struFile, &struDownload);
    }

    // The records of the latest starts.
    auto SentByTime() const { return Latest(StartByTime).Record<DownloadByTimeStartRecord>(1); }
    auto SentByFile() const { return Latest(StartByFile).Record<DownloadByFileStartRecord>(1); }

    CCall Latest(const char* szName) const
    {
        const std::vector<CCall> vecCalls = platform.Calls(szName);
        return vecCalls.at(vecCalls.size() - 1);
    }

    CTempFolder folder;
    std::vector<RecordFileInfo> vecFiles;
    DownloadRecordParam struDownload;
    CRecorder<IDownloadManagerObserver> recorder;
    Feature<IDownloadManager> pDownloads;
};

} // namespace Kelvane::Testing
