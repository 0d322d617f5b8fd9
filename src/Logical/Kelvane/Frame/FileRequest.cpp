#include "Frame/FileRequest.h"

#include "Frame/HostTime.h"

#include <algorithm>

namespace Kelvane
{

PlaybackFileParam MakeFileParam(const RecordFileInfo& struFile)
{
    PlaybackFileParam struParam;
    struParam.iRecordSource = struFile.iRecordSource;
    struParam.iRecordType = struFile.iRecordType;
    struParam.strFileName = struFile.strFileName;
    struParam.nFileKey = struFile.iFileKey;
    struParam.strText1 = struFile.strText1;
    struParam.strText2 = struFile.strText2;
    return struParam;
}

CloudOffsets CloudOffsetsOf(const PlaybackFileParam& struFile)
{
    const int64_t tBegin = BoundRecordTime(struFile.tBeginTime);
    const int64_t tLength = std::max<int64_t>(BoundRecordTime(struFile.tEndTime) - tBegin, 0);
    const int64_t tPlay = struFile.tPlayTime != 0 ? BoundRecordTime(struFile.tPlayTime) - tBegin : 0;
    return {std::clamp<int64_t>(tPlay, 0, tLength), tLength};
}

PlaybackStartPlaybackByFileReq MakeCloudFileRequest(const std::string& strChannelId, const PlaybackFileParam& struFile,
                                                    const CloudOffsets& struOffsets)
{
    PlaybackStartPlaybackByFileReq struReq;
    struReq.strFileName = struFile.strFileName;
    struReq.strText1 = struFile.strText1;
    struReq.tBeginTime = struOffsets.tBegin;
    struReq.tEndTime = struOffsets.tEnd;
    struReq.iRecordSource = struFile.iRecordSource;
    struReq.strChannelId = strChannelId;
    struReq.strSecurityKeyId = struFile.strSecurityKeyId;
    return struReq;
}

} // namespace Kelvane
