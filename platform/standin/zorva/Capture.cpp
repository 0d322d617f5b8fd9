#include "Files.h"
#include "Settings.h"

#include <ZORVA/Capture.h>

#include <utility>

using namespace StandIn;

namespace
{

// Every other picture format is a bitmap.
constexpr uint32_t JpegFormat1 = 1;
constexpr uint32_t JpegFormat3 = 3;

int32_t BeginRecording(SessionSettings& struSettings, const std::string& strPath)
{
    if (!struSettings.strRecordPath.empty())
    {
        return PlatformError::BadArgument;
    }
    const int32_t iResult = WriteBytes(strPath, "recording begins\n");
    if (iResult == ZORVA_OK)
    {
        struSettings.strRecordPath = strPath;
    }
    return iResult;
}

int32_t EndRecording(SessionSettings& struSettings)
{
    const std::string strPath = std::exchange(struSettings.strRecordPath, {});
    return strPath.empty() ? PlatformError::NotFound : AppendBytes(strPath, "recording ends\n");
}

} // namespace

int32_t ZORVA_Get24BitPictureFile(int32_t iSdkHandle, int32_t iMediaSessionId, uint32_t iFormat, const char* szPath)
{
    const auto proceed = [&]
    {
        const PictureKind enumKind =
            iFormat == JpegFormat1 || iFormat == JpegFormat3 ? PictureKind::Jpeg : PictureKind::Bmp;
        return szPath != nullptr ? WritePicture(szPath, enumKind) : PlatformError::BadArgument;
    };
    return CPlatform::Serve(__func__, proceed, iSdkHandle, iMediaSessionId, iFormat, szPath);
}

int32_t ZORVA_ConvertToBmpFile(int32_t iSdkHandle, int32_t iMediaSessionId, const ConvertToBmpRecord* pRecord)
{
    return CPlatform::Serve(
        __func__, [&] { return WritePicture(pRecord->szPath, PictureKind::Bmp); }, iSdkHandle, iMediaSessionId,
        pRecord);
}

int32_t ZORVA_ConvertToJpegFile(int32_t iSdkHandle, int32_t iMediaSessionId, const ConvertToJpegRecord* pRecord)
{
    return CPlatform::Serve(
        __func__, [&] { return WritePicture(pRecord->szPath, PictureKind::Jpeg); }, iSdkHandle, iMediaSessionId,
        pRecord);
}

int32_t ZORVA_StartRecord(int32_t iSdkHandle, int32_t iMediaSessionId, const StartLocalRecordRecord* pRecord)
{
    return CPlatform::Serve(
        __func__,
        [&]
        {
            return Settings().With(iMediaSessionId, [&](SessionSettings& struSettings)
                                   { return BeginRecording(struSettings, pRecord->szFilePath); });
        },
        iSdkHandle, iMediaSessionId, pRecord);
}

int32_t ZORVA_StopRecord(int32_t iSdkHandle, int32_t iMediaSessionId, int32_t iReserved1, int32_t iReserved2)
{
    return CPlatform::Serve(
        __func__, [&] { return Settings().With(iMediaSessionId, EndRecording); }, iSdkHandle, iMediaSessionId,
        iReserved1, iReserved2);
}
