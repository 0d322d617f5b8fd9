#pragma once

#include <ZORVA/Download.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace StandIn
{

// Every range that a download is asked for arrives in a few blocks, one at each step of the platform's threads.
// A block is a line "<file name> <begin>-<end>", filled up with blanks; a download by time has its channel for a name.
constexpr int64_t DownloadStepMs = 10;
constexpr int64_t DownloadBlockBytes = 1024;
constexpr int64_t DownloadBlocksPerRange = 4;
constexpr int64_t DownloadRangeBytes = DownloadBlockBytes * DownloadBlocksPerRange;

/// The running downloads, a service of `CPlatform`. Any thread may use it.
///
/// Each block is followed by a progress report. After its last block, a download by file asks for the next file, and
/// finishes when it gets none. One that cannot write reports status 130 and pauses.
///
/// A download is its own: once it has ended, nothing of it drives the next download that gets its sequence.
class CDownloads
{
public:
    struct Request
    {
        DownloadStartHead struHead;
        bool bByFile;
        DownloadFileFields struRange;
        std::string strLocalPath;
    };
    /// Sees a report on the platform's thread before its callback does.
    using ReportHook = std::function<void(const DownloadStartHead& struHead, int32_t iCode, int32_t iStatusValue)>;

    /// The downloads that have neither finished nor been stopped.
    size_t OpenCount() const;
    /// The next download gets this sequence, as from a platform that reuses the numbers of ended downloads. A start
    /// while a download with that sequence is open is refused with `PlatformError::InUse`.
    void SetNextSequence(int32_t iSequence);
    /// The user pointer of the start whose download is open under the sequence; null when none is.
    void* OwnerOf(int32_t iSequence) const;
    /// Runs the hook before every report from now on, the way to watch them or to replay a race with one. An empty
    /// hook ends that.
    void SetReportHook(ReportHook hook);

    // What the platform's functions do, with their results.
    int32_t Start(const Request& struRequest, int32_t& iSequence);
    int32_t Stop(int32_t iSequence);
    int32_t SetPaused(int32_t iSequence, bool bPaused);
    int32_t Describe(int32_t iSequence, DownloadProgressAnswer& struAnswer);

private:
    struct Download : Request
    {
        int32_t iSequence = 0;
        int64_t nDoneBytes = 0;
        int64_t nTotalBytes = DownloadRangeBytes;
        bool bPaused = false;
    };
    /// A download's own number, which no other gets.
    using DownloadId = uint64_t;

    /// Runs `body(download)` under the lock; `NotFound` when the download is not open.
    template <class TBody>
    int32_t WithDownload(DownloadId nId, TBody body);
    /// The same for the open download with the sequence.
    template <class TBody>
    int32_t WithSequence(int32_t iSequence, TBody body);
    /// Needs m_mutex.
    std::map<DownloadId, Download>::const_iterator FindOpen(int32_t iSequence) const;

    void PostStep(DownloadId nId);
    void Step(DownloadId nId);
    void TransferBlock(DownloadId nId);
    void CompleteRange(DownloadId nId, const Download& struDownload);
    /// Calls back, and gives the record as the callback left it.
    DownloadCallbackRecord Report(const Download& struDownload, int32_t iCode, int32_t iStatusValue = 0);

    mutable std::mutex m_mutex;
    // Guarded by m_mutex.
    int32_t m_iLastSequence = 0;
    DownloadId m_nLastId = 0;
    std::map<DownloadId, Download> m_mapDownloads;
    std::shared_ptr<const ReportHook> m_pReportHook;
};

} // namespace StandIn
