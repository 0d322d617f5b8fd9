#include "Frame/FileRequest.h"

#include "Frame/Bounds.h"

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
    return {struFile.tPlayTime != 0 ? SaturatingSubtract(struFile.tPlayTime, struFile.tBeginTime) : 0,
            SaturatingSubtract(struFile.tEndTime, struFile.tBeginTime)};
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
