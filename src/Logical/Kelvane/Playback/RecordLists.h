#pragma once

// The two lists that a playback by time works on: the record-file set as a search found it, and the ranges merged from
// it. How the second is made, where a playback begins in each, and where it goes next.

#include <Kelvane/PlaybackRequests.h>
#include <Kelvane/RecordFile.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace Kelvane
{

/// What a playback by time is playing: a file of the record-file set, or an entry of the merged list.
struct PlayPosition
{
    static constexpr int32_t None = -1;

    /// What the indexes name. Only a start by time and its moves write a position, each of its own kind.
    enum class Kind : int8_t
    {
        Unwritten,
        File,
        MergedRange,
    };

    int32_t iCurFileIndex = 0; ///< The file's index in its channel set, or the entry's in the merged list.
    int32_t iCurFileCount = 0; ///< The channel set's index; 0 for the merged list.
    Kind enumKind = Kind::Unwritten;
};

/// The item at an index that lies within the list. Indexes are signed, as in a position.
template <class T>
const T& At(const std::vector<T>& vecItems, int32_t iIndex)
{
    return vecItems[static_cast<size_t>(iIndex)];
}

/// Sorted by begin, and without a skipped entry.
using MergedRanges = std::vector<RecordFileInfo>;

/// Joins the segments that share a second and have the same file key, file name and daylight-saving state.
MergedRanges MergeRecordFiles(const RecordFileSet& struSet, const std::function<bool(int64_t)>& isDst);

/// Never true of a skipped file.
bool Covers(const RecordFileInfo& struFile, int64_t tTime);

/// Null when the position lies outside the set.
const RecordFileInfo* FileAt(const RecordFileSet& struSet, PlayPosition struPosition);

/// The first file with the same range and stream type.
std::optional<PlayPosition> FindSameFile(const RecordFileSet& struSet, const RecordFileInfo& struFile);

namespace PickResult
{
constexpr int32_t Found = 0;
constexpr int32_t NoTime = -1;       ///< Nothing covers the play time.
constexpr int32_t NoStreamType = -2; ///< Something does, but not in the stream type asked for.
} // namespace PickResult

struct Pick
{
    int32_t iResult = PickResult::NoTime;
    PlayPosition struPosition;
};

// Where the request begins to play.
Pick PickFile(const RecordFileSet& struSet, const PlaybackByTimeParam& struRequest);
Pick PickRange(const MergedRanges& vecRanges, const PlaybackByTimeParam& struRequest);

/// The parameter of a picked file. Its range runs from the play time to the far end of the request.
PlaybackFileParam MakeFirstFileParam(const RecordFileSet& struSet, PlayPosition struPosition,
                                     const PlaybackByTimeParam& struRequest);

struct NextRange
{
    int32_t iIndex = 0;
    int64_t tPlayTime = 0; ///< 0 is at the range's begin.
};

/// The range that follows the one at that index, which is not negative but may lie past the list. Backwards it takes
/// only ranges that begin before the one at the index, and none when every earlier one begins with it.
std::optional<NextRange> FindNextRange(const MergedRanges& vecRanges, int32_t iIndex, bool bBackward);

/// The file that follows the position, with the range to play of it. Backwards, from the first file of a channel set it
/// goes on into the sets before, each from its last file, and it takes only files that begin before the position's.
/// The position's channel set exists.
std::optional<PlaybackFileParam> FindNextFile(const RecordFileSet& struSet, PlayPosition struPosition,
                                              const PlaybackByTimeParam& struRequest);

} // namespace Kelvane
