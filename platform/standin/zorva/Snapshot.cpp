// Snapshots keep no state: a picture is written when the store, or the disk, has the recording.

#include "Files.h"
#include "Shared.h"

#include <ZORVA/Snapshot.h>

#include <boost/algorithm/string/predicate.hpp>

using namespace StandIn;

namespace
{

int32_t TakePicture(bool bRecordingExists, const std::string& strPath)
{
    if (!bRecordingExists)
    {
        return PlatformError::NotFound;
    }
    return WritePicture(strPath, boost::iends_with(strPath, ".bmp") ? PictureKind::Bmp : PictureKind::Jpeg);
}

} // namespace

int32_t ZORVA_PlaybackSnapshotByTime(int32_t iSdkHandle, const PlaybackByTimeStartRecord* pRecord,
                                     const char* szPicturePath)
{
    const auto take = [&]
    {
        const auto vecFound =
            Recordings().Find(pRecord->szChannelId, pRecord->iRecordSource, pRecord->tBeginTime, pRecord->tEndTime);
        return TakePicture(!vecFound.empty(), szPicturePath);
    };
    return CPlatform::Serve(__func__, take, iSdkHandle, pRecord, szPicturePath);
}

int32_t ZORVA_PlaybackSnapshotByFile(int32_t iSdkHandle, const PlaybackByFileStartRecord* pRecord,
                                     const char* szPicturePath)
{
    const auto take = [&]
    { return TakePicture(Recordings().HasFile(pRecord->szChannelId, pRecord->szFileName), szPicturePath); };
    return CPlatform::Serve(__func__, take, iSdkHandle, pRecord, szPicturePath);
}

int32_t ZORVA_PlaybackSnapshotByLocalFile(int32_t iSdkHandle, const char* szLocalFile, const char* szPicturePath,
                                          uint32_t* pValue)
{
    const auto take = [&]
    {
        const int32_t iResult = TakePicture(FileExists(szLocalFile), szPicturePath);
        if (iResult == ZORVA_OK && pValue != nullptr)
        {
            *pValue = PictureWidth;
        }
        return iResult;
    };
    return CPlatform::Serve(__func__, take, iSdkHandle, szLocalFile, szPicturePath, pValue);
}
