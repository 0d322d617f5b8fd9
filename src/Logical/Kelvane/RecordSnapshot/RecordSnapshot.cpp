#include "RecordSnapshot/RecordSnapshot.h"

#include "Frame/Bounds.h"
#include "Frame/HostTime.h"
#include "Frame/StreamTimeout.h"
#include "Frame/Text.h"

#include <Common/Utility.h>
#include <ZORVA/Snapshot.h>

#include <algorithm>

namespace Kelvane
{
namespace
{

// What is asked for in place of a range that is a single moment, and of one that ends before it begins.
constexpr int64_t MomentSeconds = 2;
constexpr int64_t ReversedRangeSeconds = 86399;

uint32_t NextSequence()
{
    return static_cast<uint32_t>(Common::GetUniqueNum());
}

/// In the first channel that has files: the first that ends after the set's begin, or else the very first.
const RecordFileInfo* PickFile(const RecordFileSet& struSet)
{
    for (const ChannelRecordFiles& struChannel : struSet.vecAllRecordFiles)
    {
        const std::vector<RecordFileInfo>& vecFiles = struChannel.vecVeskRecFiles;
        if (!vecFiles.empty())
        {
            const auto it =
                std::find_if(vecFiles.begin(), vecFiles.end(),
                             [&](const RecordFileInfo& struFile) { return struFile.tEndTime > struSet.tBeginTime; });
            return it != vecFiles.end() ? &*it : &vecFiles.front();
        }
    }
    return nullptr;
}

/// What the records of central-storage files and of cloud files have in common.
PlaybackByFileStartRecord MakeFileRecord(const std::string& strChannelId, int32_t iRecordSource,
                                         const RecordFileInfo& struFile)
{
    PlaybackByFileStartRecord struRecord{};
    CopyText(struRecord.szChannelId, strChannelId);
    struRecord.iRecordSource = iRecordSource;
    CopyText(struRecord.szFileName, struFile.strFileName);
    CopyText(struRecord.szText1, struFile.strText1);
    return struRecord;
}

} // namespace

CRecordSnapshot::CRecordSnapshot(int32_t iObjectHandle, int32_t iSdkHandle)
    : CPostingObject("CRecordSnapshot", iObjectHandle), m_iSdkHandle(iSdkHandle)
{
}

int32_t CRecordSnapshot::Init(const ResourceManagerList& vecManagers)
{
    m_pGroupManager = FindGroupManager(vecManagers);
    m_pLocalConfig = FindLocalConfig(vecManagers);
    m_pUserManager = FindUserManager(vecManagers);
    return ResultCode::Ok;
}

int32_t CRecordSnapshot::UnInit()
{
    m_taskQueue.AsyncClear();
    return ResultCode::Ok;
}

uint32_t CRecordSnapshot::RecordSnapshot(const RecordSnapshotParam& struParam, bool bClearPending)
{
    if (bClearPending)
    {
        m_taskQueue.Drop();
    }
    const Dorvik::Device_Info struDevice = FetchDevice(m_pGroupManager, struParam.strChannelId, m_iSdkHandle);
    const uint32_t iSequence = NextSequence();
    PostToPool(&CRecordSnapshot::RecordSnapshotMessageLoopCallbackForSDK, struParam, struDevice, iSequence);
    return iSequence;
}

uint32_t CRecordSnapshot::LocalRecordSnapshot(const LocalRecordParam& struParam)
{
    const uint32_t iSequence = NextSequence();
    PostToPool(&CRecordSnapshot::LocalRecordSnapshotMessageLoopCallbackForSDK, struParam, iSequence);
    return iSequence;
}

void CRecordSnapshot::RecordSnapshotMessageLoopCallbackForSDK(const RecordSnapshotParam& struParam,
                                                              const Dorvik::Device_Info& struDevice, uint32_t iSequence)
{
    const int32_t iResult = HandleRecordSnapshot(struParam, struDevice);
    const auto nBeginTime = static_cast<uint32_t>(struParam.struRecordFileSet.tBeginTime);
    AddToMessageLoopForUI({m_iObjectHandle, SnapshotKind::Record, iResult, iSequence, struParam.strPicturePath,
                           nBeginTime, 0, m_iSdkHandle});
}

void CRecordSnapshot::LocalRecordSnapshotMessageLoopCallbackForSDK(const LocalRecordParam& struParam,
                                                                   uint32_t iSequence)
{
    uint32_t nLocalValue = 0;
    const int32_t iResult = ZORVA_PlaybackSnapshotByLocalFile(m_iSdkHandle, struParam.strLocalFile.c_str(),
                                                              struParam.strPicturePath.c_str(),
                                                              struParam.bWantInfo != 0 ? &nLocalValue : nullptr);
    AddToMessageLoopForUI({m_iObjectHandle, SnapshotKind::LocalFile, iResult, iSequence, struParam.strPicturePath, 0,
                           nLocalValue, m_iSdkHandle});
}

int32_t CRecordSnapshot::HandleRecordSnapshot(const RecordSnapshotParam& struParam,
                                              const Dorvik::Device_Info& struDevice) const
{
    const RecordFileSet& struSet = struParam.struRecordFileSet;
    int32_t iSearchResult = ResultCode::Refused;
    if (!struSet.vecAllRecordFiles.empty())
    {
        iSearchResult = struSet.vecAllRecordFiles.front().iResult;
        KELVANE_LOG(Info, "struParam.struRecordFileSet.vecAllRecordFiles[0].iResult= %d", iSearchResult);
    }

    switch (struSet.iRecordSource)
    {
    case RecordSource::Device:
        return RecordSnapshotByTime(struParam, struDevice);
    case RecordSource::Center:
        return RecordSnapshotByFile(struParam, struDevice);
    case RecordSource::Cloud:
    case RecordSource::CloudEx:
        return RecordSnapshotByOSS(struParam);
    default:
        // No picture is taken, so the search's success must not pass for the snapshot's.
        return iSearchResult != ResultCode::Ok ? iSearchResult : ResultCode::Refused;
    }
}

int32_t CRecordSnapshot::RecordSnapshotByTime(const RecordSnapshotParam& struParam,
                                              const Dorvik::Device_Info& struDevice) const
{
    const RecordFileSet& struSet = struParam.struRecordFileSet;
    if (IsReversed(struSet.tBeginTime, struSet.tEndTime))
    {
        return ResultCode::Refused;
    }
    PlaybackByTimeStartRecord struRecord{};
    CopyText(struRecord.szChannelId, struParam.strChannelId);
    CopyText(struRecord.szDeviceId, DevicePartOf(struParam.strChannelId));
    struRecord.tBeginTime = ToUtc(struSet.tBeginTime, struDevice);
    struRecord.tPlayTime = struRecord.tBeginTime;
    struRecord.tEndTime = ToUtc(struSet.tEndTime, struDevice);
    if (struRecord.tEndTime == struRecord.tBeginTime)
    {
        struRecord.tEndTime = SaturatingAdd(struRecord.tBeginTime, MomentSeconds);
    }
    struRecord.iRecordSource = struSet.iRecordSource;
    struRecord.iStreamType = struSet.iStreamType < ZORVA_SNAPSHOT_STREAM_TYPES ? struSet.iStreamType : StreamType::Any;
    struRecord.iRecordType = struSet.iQueryValue;
    ApplyStreamTimeout(KELVANE_HERE, struSet.iRecordSource, struDevice, struRecord.iStreamTimeout);

    const int32_t iResult =
        KELVANE_LOG_FAILURE(ZORVA_PlaybackSnapshotByTime(m_iSdkHandle, &struRecord, struParam.strPicturePath.c_str()),
                            "ZORVA_PlaybackSnapshotByTime failed. error code = %d");
    if (iResult == ZORVA_OK)
    {
        KELVANE_LOG(Info, "ZORVA_PlaybackSnapshotByTime success.");
    }
    return iResult;
}

int32_t CRecordSnapshot::RecordSnapshotByFile(const RecordSnapshotParam& struParam,
                                              const Dorvik::Device_Info& struDevice) const
{
    const RecordFileSet& struSet = struParam.struRecordFileSet;
    const RecordFileInfo* pFile = PickFile(struSet);
    if (pFile == nullptr)
    {
        return ResultCode::Refused;
    }

    PlaybackByFileStartRecord struRecord = MakeFileRecord(struParam.strChannelId, struSet.iRecordSource, *pFile);
    const int64_t tBegin = std::max(struSet.tBeginTime, pFile->tBeginTime);
    const int64_t tEnd = std::min(struSet.tEndTime, pFile->tEndTime);
    struRecord.tBeginTime = ToUtc(tBegin, struDevice);
    struRecord.tEndTime = ToUtc(tEnd, struDevice);
    // Tested as given too: held beyond the last time a recording can have, a reversed span would read as a moment.
    if (IsReversed(tBegin, tEnd) || struRecord.tBeginTime > struRecord.tEndTime)
    {
        KELVANE_LOG(Error, "ZORVA_PlaybackSnapshotByFile err,beginTime=%d ,endTime=%d",
                    static_cast<int32_t>(struRecord.tBeginTime), static_cast<int32_t>(struRecord.tEndTime));
        struRecord.tEndTime = SaturatingAdd(struRecord.tBeginTime, ReversedRangeSeconds);
    }
    CopyText(struRecord.szDeviceId, DevicePartOf(struParam.strChannelId));
    struRecord.nFileKey = static_cast<uint32_t>(pFile->iFileKey); // The upper half stays zero.
    CopyText(struRecord.szTimeText, pFile->strText2);
    struRecord.nSnapshotValue = struParam.nSnapshotValue;

    const int32_t iResult =
        KELVANE_LOG_FAILURE(ZORVA_PlaybackSnapshotByFile(m_iSdkHandle, &struRecord, struParam.strPicturePath.c_str()),
                            "ZORVA_PlaybackSnapshotByFile failed. error code = %d");
    if (iResult == ZORVA_OK)
    {
        KELVANE_LOG(Info, "ZORVA_PlaybackSnapshotByFile success.");
    }
    return iResult;
}

int32_t CRecordSnapshot::RecordSnapshotByOSS(const RecordSnapshotParam& struParam) const
{
    const RecordFileSet& struSet = struParam.struRecordFileSet;
    if (struSet.vecAllRecordFiles.empty() || struSet.vecAllRecordFiles.front().vecVeskRecFiles.empty())
    {
        return ResultCode::Refused;
    }

    const RecordFileInfo& struFile = struSet.vecAllRecordFiles.front().vecVeskRecFiles.front();
    const std::string& strChannelId = struFile.strChannelId.empty() ? struParam.strChannelId : struFile.strChannelId;
    PlaybackByFileStartRecord struRecord = MakeFileRecord(strChannelId, struSet.iRecordSource, struFile);
    struRecord.tBeginTime = struFile.tBeginTime;
    struRecord.tEndTime = struFile.tEndTime;
    CopyText(struRecord.szTimeText, RangeText(struFile.tBeginTime, struFile.tEndTime));

    const int32_t iResult =
        KELVANE_LOG_FAILURE(ZORVA_PlaybackSnapshotByFile(m_iSdkHandle, &struRecord, struParam.strPicturePath.c_str()),
                            "ZORVA_PlaybackSnapshotByOSS failed. error code = %d");
    if (iResult == ZORVA_OK)
    {
        KELVANE_LOG(Info, "ZORVA_PlaybackSnapshotByOSS success.");
    }
    return iResult;
}

} // namespace Kelvane
