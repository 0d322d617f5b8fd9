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
/// it or ask for its next file before that. So it is entered ahead of the call, under the number of its start, and
/// that number stays its own: a sequence that ends may be given to the next download.
class CDownloadTable
{
public:
    /// False once the table is closed: then nothing is entered.
    bool BeginStart(uint32_t iStart, KeptDownload struDownload);
    /// Files the download under its sequence, in place of any other. Not when there is none, or it has already ended.
    /// False when it runs but the table has been closed since it began, so that the caller must stop it.
    bool EndStart(uint32_t iStart, int32_t iSequence);

    /// Notes the sequence that the platform reports for a download, which an observer may then stop. False when the
    /// download is no longer held, having finished or been stopped: then nothing more of it is told.
    bool Heard(uint32_t iStart, int32_t iSequence);
    /// Moves a download on to its next file, if one follows.
    std::optional<NextDownload> Advance(uint32_t iStart, int32_t iSequence);
    void Finish(uint32_t iStart, int32_t iSequence);

    /// As a stop of the sequence begins, the starts of the downloads that it reaches: the download kept under it, and
    /// those being started whose reports have given it, unless another stop is already stopping them. They count as
    /// stopped from now on. Any other number is not this manager's to stop: it may be another download's, which may
    /// have ended long ago or may be about to begin.
    std::vector<uint32_t> Reach(int32_t iSequence);
    /// Whether `Reach` would give anything, without marking it.
    bool Holds(int32_t iSequence) const;
    /// After the platform's stop: forgets those of the downloads that `Reach` gave which still have the sequence.
    void Stop(int32_t iSequence, const std::vector<uint32_t>& vecReached);

    /// For teardown: files nothing more, and gives what it keeps. `Reach` no longer gives what a stop is stopping.
    DownloadTaskMap Close();
    bool IsClosed() const { return m_bClosed; }
    const DownloadTaskMap& Tasks() const { return m_mapDownloadTasks; }

private:
    struct Start
    {
        KeptDownload struDownload;
        std::set<int32_t> setHeardSequences;
        std::set<int32_t> setEndedSequences; ///< Its own may turn out to be among them.
    };

    /// Whether the download of that start is kept under the sequence.
    bool IsKept(uint32_t iStart, int32_t iSequence) const;
    void Forget(int32_t iSequence);

    bool m_bClosed = false;
    std::map<uint32_t, Start> m_mapStarts;

    // These four always have the same keys.
    DownloadTaskMap m_mapDownloadTasks;
    std::map<int32_t, uint32_t> m_mapTaskStarts;
    std::map<int32_t, std::vector<RecordFileInfo>> m_mapTaskRecordFiles;
    std::map<int32_t, int32_t> m_mapTaskFileIndex;
    /// The kept downloads that a stop has reached and not yet forgotten.
    std::set<int32_t> m_setStopping;
};

} // namespace Kelvane
