#pragma once

// How a record file is described to the platform, for the features that name one.

#include <Kelvane/RecordFile.h>

#include <cstdint>
#include <string>

namespace Kelvane
{

/// The start of a playback by file. The check for a cloud-storage file describes its file the same way.
struct PlaybackStartPlaybackByFileReq
{
    uint64_t nDisplayValue = 0;
    std::string strFileName;
    int64_t nFileKey = 0;
    std::string strText1;
    std::string strText2;
    int64_t tBeginTime = 0; ///< Timeline seconds; for a cloud file, seconds from its start.
    int64_t tEndTime = 0;
    int32_t iRecordSource = RecordSource::Automatic;
    std::string strChannelId;
    uint8_t bBackPlay = 0;
    std::string strSecurityKeyId;
    PlaybackFileParam struFileParam;
};

/// Whether searches, merges and walks of files pass over this one.
inline bool IsSkipped(const RecordFileInfo& struFile)
{
    return struFile.bSkip == SkippedFile;
}

/// A file as a file parameter: its source, type, name, key and texts. Position, range and stream type are the
/// caller's to set.
PlaybackFileParam MakeFileParam(const RecordFileInfo& struFile);

/// A range in seconds from the start of a cloud file.
struct CloudOffsets
{
    int64_t tBegin = 0;
    int64_t tEnd = 0;
};

/// From the play time to the end. A play time of 0 is the start of the file; one outside the file is held to it, and
/// a file that ends before it begins is a moment.
CloudOffsets CloudOffsetsOf(const PlaybackFileParam& struFile);

/// The request for a cloud file over the given offsets.
PlaybackStartPlaybackByFileReq MakeCloudFileRequest(const std::string& strChannelId, const PlaybackFileParam& struFile,
                                                    const CloudOffsets& struOffsets);

} // namespace Kelvane
