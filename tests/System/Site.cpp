#include "System/Site.h"

#include "Support/PlaybackTest.h"

#include <StandIn/Downloads.h>
#include <StandIn/Recordings.h>
#include <StandIn/SmartAnalyze.h>
#include <StandIn/Synopsis.h>
#include <ZORVA/SmartAnalyze.h>

namespace Kelvane::Testing::Site
{
namespace
{

constexpr char P2PConnection[] = "14";
constexpr uint16_t ExtendedStartType = 9;

Dorvik::Device_Info Device(const std::string& strChannelId)
{
    return StandIn::MakeDevice(strChannelId.substr(0, strChannelId.find('$')), StandIn::MakeTimeZone(ZoneSeconds / 60));
}

void AddDevices(StandIn::CHost& host)
{
    host.SetDevice(Device(DirectChannel));
    host.SetDevice(MappedDevice("mapping"));

    Dorvik::Device_Info struPortless = Device(PortlessChannel);
    struPortless.nConnectPort = 0;
    host.SetDevice(struPortless);

    Dorvik::Device_Info struExtended = Device(ExtendedChannel);
    struExtended.nDevType = ExtendedStartType;
    host.SetDevice(struExtended);
}

RecordFileInfo File(int32_t iRecordSource, int32_t iFile)
{
    RecordFileInfo struFile = MakeFile(iRecordSource, FileBegin(iFile), FileBegin(iFile) + FileSeconds,
                                       "file" + std::to_string(iRecordSource) + "-" + std::to_string(iFile));
    struFile.iRecordType = iFile == MiddleFile ? AlarmRecordType : 1;
    return struFile;
}

std::vector<RecordFileInfo> Files(int32_t iRecordSource)
{
    std::vector<RecordFileInfo> vecFiles;
    for (int32_t iFile = 0; iFile < FileCount; ++iFile)
    {
        vecFiles.push_back(File(iRecordSource, iFile));
    }
    return vecFiles;
}

void AddRecords(StandIn::CPlatform& platform, const std::string& strChannelId)
{
    for (const int32_t iRecordSource : {RecordSource::Device, RecordSource::Center, RecordSource::Cloud})
    {
        for (const RecordFileInfo& struFile : Files(iRecordSource))
        {
            platform.Service<StandIn::CRecordings>().Add({strChannelId, iRecordSource, Utc(struFile.tBeginTime),
                                                          Utc(struFile.tEndTime), struFile.strFileName, 0,
                                                          struFile.iStreamType, struFile.iRecordType});
        }
    }
    platform.Service<StandIn::CSynopses>().Add({strChannelId, Begin, End, {1, 2}});
}

} // namespace

void Build(StandIn::World& world)
{
    world.host.SetVideoConfig(VideoConfig());
    AddDevices(world.host);
    for (const char* szChannelId : Channels)
    {
        world.host.SetChannel(szChannelId, 0);
        AddRecords(world.platform, szChannelId);
    }
    // One more than a batch, so that a search comes back for the rest.
    for (size_t i = 0; i <= ZORVA_FULL_FRAME_BATCH; ++i)
    {
        world.platform.Service<StandIn::CSmartAnalyzer>().AddFrame(DirectChannel, {"frame", {0xFFFFFFFF}});
    }
}

Dorvik::Device_Info MappedDevice(const std::string& strMappingKey)
{
    Dorvik::Device_Info struDevice = Device(MappedChannel);
    struDevice.strDevType = P2PConnection;
    struDevice.strMappingKey = strMappingKey;
    return struDevice;
}

Talmer::VideoConfigInfo VideoConfig()
{
    Talmer::VideoConfigInfo struConfig;
    struConfig.iStreamMode = Talmer::StreamMode::DirectFirst;
    struConfig.iCaptureCount = 2;
    struConfig.iCaptureInterval = 1;
    return struConfig;
}

RecordFileSet FileSet(int32_t iRecordSource)
{
    RecordFileSet struSet = MakeFileSet({Files(iRecordSource)});
    struSet.tBeginTime = Begin;
    struSet.tEndTime = End;
    return struSet;
}

PlaybackFileParam FileParam(int32_t iRecordSource)
{
    const RecordFileInfo struFile = File(iRecordSource, 0);
    PlaybackFileParam struParam;
    struParam.iRecordSource = iRecordSource;
    struParam.strFileName = struFile.strFileName;
    struParam.tBeginTime = struParam.tPlayTime = struFile.tBeginTime;
    struParam.tEndTime = struFile.tEndTime;
    struParam.strSecurityKeyId = "vault";
    return struParam;
}

void SetByTime(IPlayback& playback, const std::string& strChannelId, int32_t iRecordSource, bool bBackward)
{
    PlaybackByTimeParam struParam;
    struParam.iRecordSource = iRecordSource;
    struParam.tPlayTime = bBackward ? End - 1 : Begin;
    struParam.bBackPlay = bBackward;
    struParam.bContinue = 1;
    playback.SetStreamParamByTime(strChannelId, 0, struParam);
    playback.SetRecordFileSet(FileSet(iRecordSource));
}

PictureCaptureParam Capture(const std::string& strDirectory)
{
    PictureCaptureParam struParam;
    struParam.iPictureFormat = PictureFormat::Jpeg1;
    struParam.tCaptureTime = StandIn::CRuntime::Current().Now();
    struParam.strDirectory = strDirectory;
    struParam.strDefaultName = "camera";
    return struParam;
}

PlaybackStartRecordReq Recording(const std::string& strPath)
{
    PlaybackStartRecordReq struReq;
    struReq.strFilePath = strPath;
    return struReq;
}

RecordQueryChannelsParam SearchOfAllChannels(int32_t iRecordSource)
{
    RecordQueryChannelsParam struParam;
    struParam.vecChannelIds.assign(Channels.begin(), Channels.end());
    struParam.iRecordSource = iRecordSource;
    struParam.tBeginTime = Begin;
    struParam.tEndTime = End;
    return struParam;
}

RecordQueryParam Search(const std::string& strChannelId)
{
    RecordQueryParam struParam;
    struParam.strChannelId = strChannelId;
    struParam.tBeginTime = Begin;
    struParam.tEndTime = End;
    return struParam;
}

IvsRecordQueryParam IvsSearch(const std::string& strChannelId)
{
    IvsRecordQueryParam struParam;
    struParam.strChannelId = strChannelId;
    struParam.byRegion[0][0] = 1;
    return struParam;
}

RecordSnapshotParam Snapshot(const std::string& strChannelId, int32_t iRecordSource, const std::string& strPath)
{
    return {strChannelId, strPath, 0, FileSet(iRecordSource)};
}

RecordLockQueryParam LockQuery(const std::string& strChannelId)
{
    RecordLockQueryParam struParam;
    struParam.strChannelId = strChannelId;
    struParam.tBeginTime = Begin;
    struParam.tEndTime = End;
    return struParam;
}

RecordLockOperateParam LockOperation(int32_t iOperation, const std::string& strChannelId, int32_t iLockId, bool bByFile)
{
    RecordLockOperateParam struParam;
    struParam.iOperation = iOperation;
    struParam.listLockItems = {{std::to_string(iLockId), strChannelId, Begin, End}};
    if (bByFile)
    {
        const RecordFileInfo struFile = File(RecordSource::Center, 0);
        struParam.listLockFiles = {{struFile.strFileName, struFile.tBeginTime, struFile.tEndTime, strChannelId}};
    }
    return struParam;
}

RecordTagQueryParam TagQuery()
{
    RecordTagQueryParam struParam;
    struParam.vecChannelIds = {DirectChannel, MappedChannel};
    struParam.tBeginTime = Begin;
    struParam.tEndTime = End;
    return struParam;
}

RecordTagInfo NewTag(const std::string& strChannelId)
{
    RecordTagInfo struTag;
    struTag.iOperation = RecordTagOperation::Add;
    struTag.strChannelId = strChannelId;
    struTag.tTagTime = Begin;
    return struTag;
}

DownloadTimeParam DownloadTime(int32_t iRecordSource)
{
    DownloadTimeParam struParam;
    struParam.tBeginTime = Begin;
    struParam.tEndTime = End;
    struParam.iRecordSource = iRecordSource;
    struParam.vecRecordFiles = Files(iRecordSource);
    return struParam;
}

DownloadRecordParam DownloadTo(const std::string& strPath)
{
    DownloadRecordParam struParam;
    struParam.strLocalPath = strPath;
    struParam.iExpectedSize = StandIn::DownloadRangeBytes;
    return struParam;
}

} // namespace Kelvane::Testing::Site
