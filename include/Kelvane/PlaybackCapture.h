#pragma once

// The requests for pictures and local recordings of a playback.

#include <cstdint>
#include <string>
#include <vector>

namespace Kelvane
{

/// In place of a capture sequence: the capture was refused.
constexpr uint32_t InvalidCaptureSequence = 0xFFFFFFFF;

/// The platform's codes for its two kinds of JPEG picture. They are named ".jpg", and every other code ".bmp".
namespace PictureFormat
{
constexpr int32_t Jpeg1 = 1;
constexpr int32_t Jpeg3 = 3;
} // namespace PictureFormat

/// The order in which the time and the numbered name parts are joined with '_'. Any other value is `TimePart2`.
/// A local file has only its name and the time, which comes last for `Part2Time` and `Part1Time`, otherwise first.
namespace PictureNameMode
{
constexpr int32_t TimePart2 = 0;
constexpr int32_t TimePart1 = 1;
constexpr int32_t Part2Time = 2;
constexpr int32_t Part1Time = 3;
constexpr int32_t TimeParts431 = 4;
constexpr int32_t Parts431Time = 5;
constexpr int32_t TimeParts31 = 6;
constexpr int32_t Parts31Time = 7;
} // namespace PictureNameMode

/// Where a captured picture goes and how it is named: "2024_03_05_14_07_09_Cam 1.jpg". Texts are UTF-8.
///
/// Characters that a file name cannot hold are dropped, and the name is shortened where that keeps the path within 259
/// UTF-16 units. The limits count UTF-16 units, not bytes: on POSIX, where a file system holds names of at most 255
/// bytes, a longer name, such as 90 Chinese characters, is not written, and its event tells the failure. No file is
/// overwritten: a name that is taken, in any spelling of its folder's path, gets "(1)", "(2)" and so on; a folder
/// reached through a link is another path, so give one folder through one path. A relative folder is
/// the one current when the picture is written, so its pictures also give way to waiting pictures of the same name in
/// any folder that may be that one. The event has the path written to: the folder as given, neither made absolute nor
/// tidied, a '/' if it ends in no separator, and the name. A byte that is not UTF-8 stays where POSIX names a
/// file by it; Windows cannot, and a name that is shortened loses it too.
struct PictureCaptureParam
{
    int32_t iCount = 0; ///< These three are the plugin's own; leave them 0.
    int32_t iInterval = 0;
    int32_t iCapturedCount = 0;
    int32_t iPictureFormat = 0; ///< See `PictureFormat`.
    int64_t tCaptureTime = 0;   ///< Milliseconds since 1970; names the first picture. Later ones take the clock's.
    std::string strDirectory;   ///< Must exist when the picture is written, or its event tells the failure.
    std::string strName;        ///< The name of the local file being played; empty for any other playback.
    int32_t iNameMode = PictureNameMode::TimePart2;
    std::string strNamePart1;
    std::string strNamePart2;
    std::string strNamePart3;
    std::string strNamePart4;
    std::string strDefaultName; ///< Stands in for an empty `strNamePart1` or `strNamePart2`.
};

/// Values for the platform that go with a local recording, carried unchanged.
struct PlaybackRecordItem
{
    int32_t iValue1 = 0;
    int32_t iValue2 = 0;
    int32_t iValue3 = 0;
    int32_t iValue4 = 0;
    int32_t iValue5 = 0;
    int32_t iValue6 = 0;
    std::string strText;
};

/// A local recording. The numbered fields are the platform's and are carried unchanged.
struct PlaybackStartRecordReq
{
    std::string strFilePath;
    int32_t iValue1 = 0;
    int32_t iValue2 = 0;
    uint8_t bFlag = 0;
    std::vector<PlaybackRecordItem> vecItems; ///< Only the first is used.
    uint16_t iValue3 = 0;
    uint16_t iValue4 = 0;
};

} // namespace Kelvane
