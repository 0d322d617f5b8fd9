// Moving on to the next range or file, and deciding when a playback has ended.

#include "Playback/Playback.h"

#include <algorithm>

namespace Kelvane
{
namespace
{

namespace WalkResult
{
constexpr int32_t Found = 0;
constexpr int32_t None = -1;
constexpr int32_t PastLast = -2;
} // namespace WalkResult

/// The position on the merged list. One on a file of the set, which a stream of device records wrote before a request
/// by time of central storage was stored, stands on the merged range that holds that file.
PlayPosition OnMergedList(const MergedRanges& vecRanges, const RecordFileSet& struSet, PlayPosition struPosition)
{
    const RecordFileInfo* pFile =
        struPosition.enumKind == PlayPosition::Kind::File ? FileAt(struSet, struPosition) : nullptr;
    if (pFile == nullptr)
    {
        return struPosition;
    }
    const auto holds = [pFile](const RecordFileInfo& struRange)
    {
        return struRange.iFileKey == pFile->iFileKey && struRange.strFileName == pFile->strFileName &&
               struRange.tBeginTime <= pFile->tBeginTime && pFile->tEndTime <= struRange.tEndTime;
    };
    const auto it = std::find_if(vecRanges.begin(), vecRanges.end(), holds);
    if (it == vecRanges.end())
    {
        return struPosition;
    }
    return {static_cast<int32_t>(it - vecRanges.begin()), 0, PlayPosition::Kind::MergedRange};
}

/// Whether a walk can leave the position at all. Backwards, nothing comes before the first entry of the merged list,
/// nor before the first file of the first channel set; from the first file of a later set the walk goes on into the
/// sets before. Logs for the caller when it cannot.
bool CanLeave(const LogSite& struCaller, PlayPosition struPosition, const PlaybackByTimeParam& struRequest,
              bool bAcrossSets)
{
    const bool bAtFirst = struPosition.iCurFileIndex < 1 && (!bAcrossSets || struPosition.iCurFileCount < 1);
    if (struPosition.iCurFileCount == PlayPosition::None || struPosition.iCurFileIndex < 0 ||
        (struRequest.bBackPlay != 0 && bAtFirst))
    {
        KELVANE_LOG_AT(struCaller, Error, "iCurFileCount = %d iCurFileIndex = %d", struPosition.iCurFileCount,
                       struPosition.iCurFileIndex);
        return false;
    }
    return true;
}

/// Whether a backward walk can begin in the position's channel set, at the file before the position. The host may have
/// replaced the set with a smaller one. Logs for the caller when it has.
bool CanStepBack(const LogSite& struCaller, const RecordFileSet& struSet, PlayPosition struPosition)
{
    if (static_cast<size_t>(struPosition.iCurFileCount) >= struSet.vecAllRecordFiles.size())
    {
        KELVANE_LOG_AT(struCaller, Error, "iFileCount is bigger than vecAllRecordFiles size");
        return false;
    }
    const size_t nFiles = At(struSet.vecAllRecordFiles, struPosition.iCurFileCount).vecVeskRecFiles.size();
    if (static_cast<size_t>(struPosition.iCurFileIndex) > nFiles)
    {
        KELVANE_LOG_AT(struCaller, Error, "iNextFileIndex is bigger than vecVeskRecFiles size");
        return false;
    }
    return true;
}

bool MovesOnByFile(const PlaybackByTimeParam& struRequest)
{
    return struRequest.iRecordSource == RecordSource::Device && struRequest.bContinue != 0;
}

bool CanBeWalked(const RecordFileSet& struSet)
{
    return !struSet.vecAllRecordFiles.empty() &&
           (struSet.iRecordSource == RecordSource::Device || struSet.iRecordSource == RecordSource::Center);
}

/// What the continuations from a `RecordFileInfo` and from a `PlaybackFileParam` have in common.
template <class TNext>
PlaybackStartPlaybackByTimeReq MakeContinueRequest(const PlaybackByTimeParam& struRequest, const TNext& struNext)
{
    PlaybackStartPlaybackByTimeReq struReq;
    struReq.enumStreamType = struRequest.iStreamType;
    struReq.enumCurStreamType = struRequest.iStreamType;
    struReq.iRecordType = struNext.iRecordType;
    struReq.iRecordSource = struNext.iRecordSource;
    struReq.tBeginTime = struNext.tBeginTime;
    struReq.tEndTime = struNext.tEndTime;
    struReq.bBackPlay = struRequest.bBackPlay;
    struReq.bContinue = 1;
    return struReq;
}

} // namespace

void CPlayback::OnDataOverNotify(RunId nRun)
{
    const auto struNext = MoveOn(nRun);
    if (!struNext)
    {
        return;
    }
    const auto& [struReq, nBegun] = *struNext;
    try
    {
        KELVANE_LOG(Detail, "OnDataOverNotify enumCurStreamType = %d enumStreamType = %d", struReq.enumCurStreamType,
                    struReq.enumStreamType);
        AddStartPlaybackByTimeToMessageLoopForPlayBackRestSDK(nRun, struReq, nBegun);
    }
    catch (...)
    {
        AbandonChoice(nBegun);
        throw;
    }
}

std::optional<std::pair<PlaybackStartPlaybackByTimeReq, uint64_t>> CPlayback::MoveOn(RunId nRun)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    // Until the stream of the last start that the platform took has begun, an end of data is an older stream's.
    if (IsStopped(nRun) || !m_bRenderOver)
    {
        return std::nullopt;
    }
    // A host's start may have chosen already what it is to play, though the old stream still plays.
    if (AnyStartUnanswered())
    {
        m_startChoices.SetDataOverAside(nRun);
        return std::nullopt;
    }
    // Until the platform takes a start of another kind, the stream by time plays on, whatever the host set next.
    if (PlayingSource() != PlaybackSource::ByTime || m_bLastPlays)
    {
        return std::nullopt;
    }
    const PlaybackByTimeParam struRequest = m_pInfo->GetByTimeParam();
    const bool bCenter = WalksMergedRanges(struRequest);
    if (!bCenter && !MovesOnByFile(struRequest))
    {
        return std::nullopt;
    }
    // What the continuation moves to does not play until the platform takes it.
    const uint64_t nBegun = BeginChoiceLocked();
    std::optional<PlaybackStartPlaybackByTimeReq> struReq;
    try
    {
        struReq = bCenter ? MoveToNextRange(struRequest) : MoveToNextFile(struRequest);
        if (struReq && bCenter)
        {
            m_startChoices.NotePlayTimes(nBegun, struRequest.tPlayTime, struReq->tPlayTime);
        }
    }
    catch (...)
    {
        AbandonChoice(nBegun);
        throw;
    }
    if (!struReq)
    {
        DropChoice(nBegun);
        return std::nullopt;
    }
    return std::pair(std::move(*struReq), nBegun);
}

std::optional<PlaybackStartPlaybackByTimeReq> CPlayback::MoveToNextRange(const PlaybackByTimeParam& struRequest)
{
    RecordFileInfo struRange;
    int64_t tPlayTime = 0;
    if (GetNextPlaybackRange(struRequest, struRange, tPlayTime) != WalkResult::Found)
    {
        return std::nullopt;
    }
    m_pInfo->SetPlayTime(tPlayTime);

    PlaybackStartPlaybackByTimeReq struReq = MakeContinueRequest(struRequest, struRange);
    struReq.strChannelId = m_pInfo->GetByTimeChannelId();
    struReq.strFileName = struRange.strFileName;
    struReq.nFileKey = struRange.iFileKey;
    struReq.tPlayTime = tPlayTime;
    return struReq;
}

std::optional<PlaybackStartPlaybackByTimeReq> CPlayback::MoveToNextFile(const PlaybackByTimeParam& struRequest)
{
    PlaybackFileParam struFile;
    if (GetPlaybackNextFileParam(struRequest, struFile) != WalkResult::Found)
    {
        return std::nullopt;
    }
    struFile.iStreamType = m_struFileParam.iStreamType;
    SetPlayingFile(struFile);

    PlaybackStartPlaybackByTimeReq struReq = MakeContinueRequest(struRequest, struFile);
    struReq.strChannelId = m_pInfo->GetByTimeChannelId();
    struReq.tPlayTime = struFile.tBeginTime;
    return struReq;
}

int32_t CPlayback::GetNextPlaybackRange(const PlaybackByTimeParam& struRequest, RecordFileInfo& struRange,
                                        int64_t& tPlayTime)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    const PlayPosition struPosition = OnMergedList(m_vecVeskRecFiles, m_struRecordFileSet, m_pInfo->GetPlayPosition());
    if (struRequest.bNoNext != 0 || m_vecVeskRecFiles.empty() ||
        !CanLeave(KELVANE_HERE, struPosition, struRequest, false))
    {
        return WalkResult::None;
    }

    const auto iRanges = static_cast<int32_t>(m_vecVeskRecFiles.size());
    const auto struNext = FindNextRange(m_vecVeskRecFiles, struPosition.iCurFileIndex, struRequest.bBackPlay != 0);
    if (!struNext && struRequest.bBackPlay != 0)
    {
        return WalkResult::None; // Every earlier range begins with this one, which stays what was played last.
    }
    if (!struNext)
    {
        SetPlayPosition({PlayPosition::None, PlayPosition::None, PlayPosition::Kind::MergedRange});
        KELVANE_LOG(Info, "Is last file, iIndex = %d", std::max(iRanges, struPosition.iCurFileIndex + 1));
        return WalkResult::PastLast;
    }

    struRange = At(m_vecVeskRecFiles, struNext->iIndex);
    tPlayTime = struNext->tPlayTime;
    SetPlayPosition({struNext->iIndex, 0, PlayPosition::Kind::MergedRange});
    KELVANE_LOG(Info, "tPlayTime = %d, tBeginTime = %d, tEndTime = %d, iIndex = %d, vecVeskRecFiles = %d",
                static_cast<int32_t>(tPlayTime), static_cast<int32_t>(struRange.tBeginTime),
                static_cast<int32_t>(struRange.tEndTime), struNext->iIndex, iRanges);
    return WalkResult::Found;
}

bool CPlayback::IsNextPlaybackRangeFinal(const PlaybackByTimeParam& struRequest)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    const PlayPosition struPosition = OnMergedList(m_vecVeskRecFiles, m_struRecordFileSet, m_pInfo->GetPlayPosition());
    return struRequest.bNoNext != 0 || m_vecVeskRecFiles.empty() ||
           !CanLeave(KELVANE_HERE, struPosition, struRequest, false) ||
           !FindNextRange(m_vecVeskRecFiles, struPosition.iCurFileIndex, struRequest.bBackPlay != 0);
}

int32_t CPlayback::GetPlaybackNextFileParam(const PlaybackByTimeParam& struRequest, PlaybackFileParam& struParam)
{
    const norv::NMutexGuard lock(m_mutexRecordList);
    const PlayPosition struPosition = m_pInfo->GetPlayPosition();
    if (struRequest.bNoNext != 0 || !CanBeWalked(m_struRecordFileSet) ||
        !CanLeave(KELVANE_HERE, struPosition, struRequest, true) ||
        (struRequest.bBackPlay != 0 && !CanStepBack(KELVANE_HERE, m_struRecordFileSet, struPosition)))
    {
        return WalkResult::None;
    }

    auto struNext = FindNextFile(m_struRecordFileSet, struPosition, struRequest);
    if (!struNext)
    {
        return WalkResult::None;
    }
    if (struNext->tBeginTime <= 0 || struNext->tEndTime <= 0)
    {
        const size_t nFiles = At(m_struRecordFileSet.vecAllRecordFiles, struNext->iSetIndex).vecVeskRecFiles.size();
        KELVANE_LOG(Error, "tBeginTime = %d, tEndTime = %d, iIndex = %d, iCount=%d, vecVeskRecFiles = %d",
                    static_cast<int32_t>(struNext->tBeginTime), static_cast<int32_t>(struNext->tEndTime),
                    struNext->iFileIndex, struNext->iSetIndex, static_cast<int32_t>(nFiles));
        return WalkResult::None;
    }
    struParam = std::move(*struNext);
    return WalkResult::Found;
}

bool CPlayback::WalksMergedRanges(const PlaybackByTimeParam& struRequest) const
{
    // A stream on a merged range goes on through the merged ranges, whatever was stored since.
    return struRequest.iRecordSource == RecordSource::Center ||
           m_pInfo->GetPlayPosition().enumKind == PlayPosition::Kind::MergedRange;
}

bool CPlayback::HasMoreToPlay()
{
    if (PlayingSource() != PlaybackSource::ByTime || m_bLastPlays)
    {
        return false;
    }
    const PlaybackByTimeParam struRequest = m_pInfo->GetByTimeParam();
    if (WalksMergedRanges(struRequest))
    {
        return !IsNextPlaybackRangeFinal(struRequest);
    }
    PlaybackFileParam struScratch;
    return MovesOnByFile(struRequest) && GetPlaybackNextFileParam(struRequest, struScratch) == WalkResult::Found;
}

} // namespace Kelvane
