#pragma once

// A download by time from central storage goes file by file. These choose each file and its range, which they give
// as a file parameter whose `iFileIndex` is the position in the list. Files marked `SkippedFile` are passed over.

#include <Kelvane/RecordFile.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace Kelvane
{

/// The first file that meets the range. It is asked for from the range's begin, even when it begins later.
std::optional<PlaybackFileParam> FirstDownloadFile(const std::vector<RecordFileInfo>& vecFiles, int64_t tBeginTime,
                                                   int64_t tEndTime);

/// The first later file that meets what is left between the end of the current one and `tEndTime`. A file without a
/// name cannot be asked for, and is passed over so that those after it are not lost. The walk ends at a range without
/// valid times.
std::optional<PlaybackFileParam> NextDownloadFile(const std::vector<RecordFileInfo>& vecFiles, int32_t iCurrentIndex,
                                                  int64_t tEndTime);

} // namespace Kelvane
