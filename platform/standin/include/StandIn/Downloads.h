#pragma once

#include <ZORVA/Download.h>

#include <cstddef>
#include <cstdint>
#include <map>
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

    /// The downloads that have neither finished nor been stopped.
    size_t OpenCount() const;
    /// The next download gets this sequence, as from a platform that reuses the numbers of ended downloads.
    void SetNextSequence(int32_t iSequence);

    // What the platform's functions do, with their results.
    int32_t Start(const Request& struRequest, int32_t& iSequence);
    int32_t Stop(int32_t iSequence);
    int32_t SetPaused(int32_t iSequence, bool bPaused);
    int32_t Describe(int32_t iSequence, DownloadProgressAnswer& struAnswer);

private:
    struct Download : Request
    {
        int64_t nDoneBytes = 0;
        int64_t nTotalBytes = DownloadRangeBytes;
        bool bPaused = false;
    };
    /// Runs `body(download)` under the lock; `NotFound` when the download is not open.
    template <class TBody>
    int32_t WithDownload(int32_t iSequence, TBody body);

    void PostStep(int32_t iSequence);
    void Step(int32_t iSequence);
    void TransferBlock(int32_t iSequence);
    void CompleteRange(int32_t iSequence, const Download& struDownload);
    /// Calls back, and gives the record as the callback left it.
    static DownloadCallbackRecord Report(int32_t iSequence, const Download& struDownload, int32_t iCode,
                                         int32_t iStatusValue = 0);

    mutable std::mutex m_mutex;
    // Guarded by m_mutex.
    int32_t m_iLastSequence = 0;
    std::map<int32_t, Download> m_mapDownloads;
};

} // namespace StandIn
