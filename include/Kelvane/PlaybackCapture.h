#pragma once

// The requests for pictures and local recordings of a playback.

#include <cstdint>
#include <string>
#include <vector>

namespace Kelvane
{

/// In place of a capture sequence: the capture was refused.
constexpr uint32_t InvalidCaptureSequence = 0xFFFFFFFF;

/// Where a captured picture goes and how it is named. Texts are UTF-8.
struct PictureCaptureParam
{
    int32_t iCount = 0; ///< These three are the plugin's own; leave them 0.
    int32_t iInterval = 0;
    int32_t iCapturedCount = 0;
    int32_t iPictureFormat = 0; ///< The platform's code. 1 and 3 are named ".jpg", all others ".bmp".
    int64_t tCaptureTime = 0;   ///< Milliseconds since 1970; makes the time in the file's name.
    std::string strDirectory;
    std::string strName;   ///< The name of the local file being played; empty for any other playback.
    int32_t iNameMode = 0; ///< 0 to 7: how the name parts and the time are arranged.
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
