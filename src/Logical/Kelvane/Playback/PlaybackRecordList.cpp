// The session's record lists, and what is looked up in them.

#include "Playback/Playback.h"

#include <Common/DeviceData.h>

#include <algorithm>

namespace Kelvane
{

int32_t CPlayback::SetRecordFileSet(const RecordFileSet& struFileSet)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    m_struRecordFileSet = struFileSet;
    UpdateListRecordFiles();
    return ResultCode::Ok;
}

void CPlayback::UpdateListRecordFiles()
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    const Dorvik::MultiTimeZoneInfo struZone = FetchTimeZone();
    m_vecVeskRecFiles = MergeRecordFiles(m_struRecordFileSet,
                                         [&](int64_t tTime) { return Common::TimePeriodContains(struZone, tTime); });
}

void CPlayback::UpdateRecordFileSet(const RecordFileSet& struFileSet)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    // A position on a merged range stays, as the merged ranges do. Only a start by time and its moves write the
    // position, so it still names the range played or chosen last by time while a file or a local file plays after
    // it. A position on a file keeps that file under the index it has in the new set. Each position is moved by its
    // own kind: the one that plays and what a start that waits for its answer would put back may differ. That changes
    // neither what plays nor what a start chose, so it is no change of the choice.
    const auto carryOver = [&](PlayPosition& struPosition)
    {
        if (NamesMergedRange(struPosition))
        {
            return;
        }
        if (const RecordFileInfo* pFile = FileAt(m_struRecordFileSet, struPosition))
        {
            if (const auto struMoved = FindSameFile(struFileSet, *pFile))
            {
                struPosition.iCurFileIndex = struMoved->iCurFileIndex;
                struPosition.iCurFileCount = struMoved->iCurFileCount;
            }
        }
    };
    PlayPosition struPosition = m_pInfo->GetPlayPosition();
    carryOver(struPosition);
    m_pInfo->SetPlayPosition(struPosition);
    m_startChoices.ChangeHeldPositions(carryOver);
    m_struRecordFileSet = struFileSet;
}

int32_t CPlayback::GetPlaybackFileParam(const PlaybackByTimeParam& struRequest, PlaybackFileParam& struParam)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    const Pick struPick = PickFile(m_struRecordFileSet, struRequest);
    if (struPick.iResult == PickResult::Found)
    {
        struParam = MakeFirstFileParam(m_struRecordFileSet, struPick.struPosition, struRequest);
    }
    else if (struPick.iResult == PickResult::NoStreamType)
    {
        KELVANE_LOG(Error, "not find playback in streamtype! streamtype = %d", struRequest.iStreamType);
    }
    else if (!m_struRecordFileSet.vecAllRecordFiles.empty())
    {
        KELVANE_LOG(Error, "not find playback in time!");
    }
    return struPick.iResult;
}

int32_t CPlayback::GetPlaybackRange(const PlaybackByTimeParam& struRequest, RecordFileInfo& struRange)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    const Pick struPick = PickRange(m_vecVeskRecFiles, struRequest);
    if (struPick.iResult == PickResult::Found)
    {
        struRange = At(m_vecVeskRecFiles, struPick.struPosition.iCurFileIndex);
        PlayPosition struPosition = struPick.struPosition;
        struPosition.enumKind = PlayPosition::Kind::MergedRange;
        SetPlayPosition(struPosition);
    }
    else if (struPick.iResult == PickResult::NoStreamType)
    {
        KELVANE_LOG(Error, "not find playback in streamtype! iFileIndex = %d", PlayPosition::None);
    }
    else if (!m_vecVeskRecFiles.empty())
    {
        KELVANE_LOG(Error, "not find playback in time!");
    }
    return struPick.iResult;
}

uint32_t CPlayback::GetPlaybackIndexByTime(int64_t tTime, bool bBackward, uint32_t* pFileKey, std::string* pFileName)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    const RecordFileInfo* pFound = nullptr;
    for (const RecordFileInfo& struRange : m_vecVeskRecFiles)
    {
        if (Covers(struRange, tTime) && (pFound == nullptr || !bBackward))
        {
            pFound = &struRange;
        }
    }
    if (pFound == nullptr || pFileKey == nullptr || pFileName == nullptr)
    {
        return static_cast<uint32_t>(PlayPosition::None);
    }
    *pFileKey = static_cast<uint32_t>(pFound->iFileKey);
    *pFileName = pFound->strFileName;
    return static_cast<uint32_t>(pFound - m_vecVeskRecFiles.data());
}

int32_t CPlayback::GetStreamTypeByTime(int64_t tTime)
{
    const auto matches = [tTime](const RecordFileInfo& struFile)
    { return struFile.iRecordSource == RecordSource::Center && Covers(struFile, tTime); };

    const norv::NMutexGuard lock(m_mutexRecordList);
    int32_t iStreamType = StreamType::Any;
    for (const ChannelRecordFiles& struChannel : m_struRecordFileSet.vecAllRecordFiles)
    {
        const std::vector<RecordFileInfo>& vecFiles = struChannel.vecVeskRecFiles;
        if (const auto it = std::find_if(vecFiles.begin(), vecFiles.end(), matches); it != vecFiles.end())
        {
            iStreamType = it->iStreamType;
        }
    }
    return iStreamType;
}

int32_t CPlayback::IsTimeInDst(int64_t tTime)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    return Common::TimePeriodContains(FetchTimeZone(), tTime) ? 1 : 0;
}

bool CPlayback::NamesMergedRange(PlayPosition struPosition) const
{
    // Nothing has played by time yet: the stored request by time names what its start will write.
    return struPosition.enumKind == PlayPosition::Kind::Unwritten
               ? m_pInfo->GetByTimeParam().iRecordSource == RecordSource::Center
               : struPosition.enumKind == PlayPosition::Kind::MergedRange;
}

Dorvik::MultiTimeZoneInfo CPlayback::FetchTimeZone() const
{
    return FetchDevice(m_pIGroupManager, m_pInfo->GetChannelId(), m_iSdkHandle).struTimeZone;
}

} // namespace Kelvane
