#include "Download/DownloadTable.h"

#include "Download/FileWalk.h"

#include <utility>

namespace Kelvane
{
namespace
{

std::optional<NextDownload> AdvanceIndex(const DownloadTask& struTask, const std::vector<RecordFileInfo>& vecFiles,
                                         int32_t& iFileIndex)
{
    std::optional<PlaybackFileParam> struFile = NextDownloadFile(vecFiles, iFileIndex, struTask.tEndTime);
    if (!struFile)
    {
        return std::nullopt;
    }
    iFileIndex = struFile->iFileIndex;
    return NextDownload{struTask.strChannelId, std::move(*struFile)};
}

} // namespace

void CDownloadTable::BeginStart(uint32_t iStart, KeptDownload struDownload)
{
    m_mapStarts[iStart].struDownload = std::move(struDownload);
}

void CDownloadTable::EndStart(uint32_t iStart, int32_t iSequence)
{
    Start struStart = std::move(m_mapStarts.extract(iStart).mapped());
    if (iSequence <= 0 || struStart.setEndedSequences.count(iSequence) != 0)
    {
        return;
    }
    KeptDownload& struDownload = struStart.struDownload;
    struDownload.struTask.iSequence = iSequence;
    m_mapTaskRecordFiles[iSequence] = std::move(struDownload.vecRecordFiles);
    m_mapTaskFileIndex[iSequence] = struDownload.iFileIndex;
    m_mapDownloadTasks[iSequence] = std::move(struDownload.struTask);
}

void CDownloadTable::Heard(uint32_t iStart, int32_t iSequence)
{
    if (const auto it = m_mapStarts.find(iStart); it != m_mapStarts.end())
    {
        it->second.setHeardSequences.insert(iSequence);
    }
}

std::optional<NextDownload> CDownloadTable::Advance(uint32_t iStart, int32_t iSequence)
{
    if (const auto it = m_mapStarts.find(iStart); it != m_mapStarts.end())
    {
        KeptDownload& struDownload = it->second.struDownload;
        return AdvanceIndex(struDownload.struTask, struDownload.vecRecordFiles, struDownload.iFileIndex);
    }
    if (const auto it = m_mapDownloadTasks.find(iSequence); it != m_mapDownloadTasks.end())
    {
        return AdvanceIndex(it->second, m_mapTaskRecordFiles.at(iSequence), m_mapTaskFileIndex.at(iSequence));
    }
    return std::nullopt;
}

void CDownloadTable::Finish(uint32_t iStart, int32_t iSequence)
{
    if (const auto it = m_mapStarts.find(iStart); it != m_mapStarts.end())
    {
        it->second.setEndedSequences.insert(iSequence);
    }
    Forget(iSequence);
}

void CDownloadTable::Stop(int32_t iSequence)
{
    // An observer can learn a sequence from a notification while the start is still under way on another thread.
    for (auto& [iStart, struStart] : m_mapStarts)
    {
        if (struStart.setHeardSequences.count(iSequence) != 0)
        {
            struStart.setEndedSequences.insert(iSequence);
        }
    }
    Forget(iSequence);
}

void CDownloadTable::Forget(int32_t iSequence)
{
    m_mapDownloadTasks.erase(iSequence);
    m_mapTaskRecordFiles.erase(iSequence);
    m_mapTaskFileIndex.erase(iSequence);
}

} // namespace Kelvane
