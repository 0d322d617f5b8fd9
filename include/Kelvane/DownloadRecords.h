#pragma once

// What a download is asked with, and what is known of it while it runs. Times are on the timeline of the channel's
// device. The numbered fields are a matter between the host and the platform, and are carried unchanged.

#include <Kelvane/RecordFile.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace Kelvane
{

/// Which time to download.
struct DownloadTimeParam
{
    int64_t tBeginTime = 0;
    int64_t nHostValue = 0; ///< Not read.
    int64_t tEndTime = 0;
    int32_t iTimeValue1 = 0;
    int32_t iTimeValue2 = 0;
    int32_t iRecordSource = 0;                  ///< `RecordSource::Device` or `RecordSource::Center`.
    std::vector<RecordFileInfo> vecRecordFiles; ///< Central storage: the channel's files, as a search found them.
};

struct DownloadRecordItem
{
    int32_t iItemValue1 = 0;
    int32_t iItemValue2 = 0;
    int32_t iItemValue3 = 0;
    int32_t iItemValue4 = 0;
    int32_t iItemValue5 = 0;
    int32_t iItemValue6 = 0;
    std::string strItemText;
};

/// Where and how to write a download.
struct DownloadRecordParam
{
    std::string strLocalPath;  ///< The file that the platform writes.
    int64_t iExpectedSize = 0; ///< Bytes. With 0, `GetDownloadInfos` leaves the download out.
    int32_t iHostValue = 0;    ///< Not read.
    int32_t iParamValue1 = 0;
    uint8_t bParamFlag1 = 0;
    std::string strChannelId; ///< Overwritten by a start with the channel that it was given.
    std::string strTaskText;  ///< Comes back in `DownloadTask`.
    uint8_t bParamFlag2 = 0;
    std::vector<DownloadRecordItem> vecItems; ///< Only the first is used.
    uint16_t iParamShort1 = 0;
    uint16_t iParamShort2 = 0;
    std::string strParamText1; ///< These two are used by a start by file only.
    std::string strParamText2;
    int32_t iParamValue2 = 0;
};

namespace DownloadType
{
constexpr int32_t ByTime = 0;
constexpr int32_t ByFile = 1;
} // namespace DownloadType

/// One download. In a progress answer the fields are as the platform reports them, unless they say otherwise.
struct DownloadTask
{
    int32_t iSequence = -1;
    int32_t iTaskValue1 = -1;
    int32_t iDownloadType = DownloadType::ByTime;
    int32_t iRecordSource = -1;
    int32_t iRecordType = -1;
    int32_t iTaskValue2 = 0;
    int64_t iTotalSize = 0; ///< The request's `iExpectedSize`.
    int64_t iDownloadedKB = 0;
    int64_t iTaskValue3 = 0;
    int32_t iPercent = 0;   ///< Of `iTotalSize`, so it passes 100 when more arrives than was expected.
    int64_t tBeginTime = 0; ///< For a cloud file, the range of the request.
    int64_t tEndTime = 0;
    int32_t iTaskValue4 = 0;
    std::string strChannelId;
    std::list<std::string> lstFilePaths; ///< At most 500.
    int64_t iFileKey = 0;
    std::string strFileText;
    std::string strSpareText; ///< Always empty.
    std::string strTaskText;  ///< The request's.
};

/// Downloads by their sequence.
using DownloadTaskMap = std::map<int32_t, DownloadTask>;

} // namespace Kelvane
