#pragma once

#include <cstdint>

namespace Kelvane
{

/// What a playback by time is playing: a file of the record-file set, or an entry of the merged list.
struct PlayPosition
{
    static constexpr int32_t None = -1;

    int32_t iCurFileIndex = 0; ///< The file's index in its channel set, or the entry's in the merged list.
    int32_t iCurFileCount = 0; ///< The channel set's index; 0 for the merged list.
};

} // namespace Kelvane
