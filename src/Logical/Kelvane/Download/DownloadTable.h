#pragma once

#include <Kelvane/DownloadRecords.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace Kelvane
{

/// What is kept of a download.
struct KeptDownload
{
    DownloadTask struTask;
    std::vector<RecordFileInfo> vecRecordFiles = {}; ///< Empty unless the download goes file by file.
    int32_t iFileIndex = 0;
};

/// A file that a download goes on with.
struct NextDownload
{
    std::string strChannelId;
    PlaybackFileParam struFile;
};

/// The downloads of one manager, which guards the table with its lock.
///
/// A download is known by its sequence only once the platform's start call has returned, but the platform may finish
/// it or ask for its next file before that. So it is entered ahead of the call, under the number of the start.
class CDownloadTable
{
public:
    void BeginStart(uint32_t iStart, KeptDownload struDownload);
    /// Files the download under its sequence, in place of any other. Not when there is none, or it has already ended.
    void EndStart(uint32_t iStart, int32_t iSequence);

    /// Notes the sequence that the platform reports for a download, which an observer may then stop.
    void Heard(uint32_t iStart, int32_t iSequence);
    /// Moves a download on to its next file, if one follows.
    std::optional<NextDownload> Advance(uint32_t iStart, int32_t iSequence);
    void Finish(uint32_t iStart, int32_t iSequence);
    /// Forgets the download. One that is being started only if its sequence has been heard: any other number is
    /// another download's, which may have ended long ago.
    void Stop(int32_t iSequence);

    const DownloadTaskMap& Tasks() const { return m_mapDownloadTasks; }

private:
    struct Start
    {
        KeptDownload struDownload;
        std::set<int32_t> setHeardSequences;
        std::set<int32_t> setEndedSequences; ///< Its own may turn out to be among them.
    };

    void Forget(int32_t iSequence);

    std::map<uint32_t, Start> m_mapStarts;

    // These three always have the same keys.
    DownloadTaskMap m_mapDownloadTasks;
    std::map<int32_t, std::vector<RecordFileInfo>> m_mapTaskRecordFiles;
    std::map<int32_t, int32_t> m_mapTaskFileIndex;
};

} // namespace Kelvane
