#include "Picture/PictureName.h"

#include "Frame/Log.h"
#include "Frame/System.h"
#include "Frame/Text.h"

#include <norv/NStr.h>
#include <norv/NTime.h>

#include <boost/locale/encoding_utf.hpp>

#include <algorithm>
#include <string_view>

#define LOG_TRUNCATION(level, ...) KELVANE_LOG_AT(KELVANE_HERE_AS("createTruncatedPath"), level, __VA_ARGS__)

namespace Kelvane
{
namespace
{

using boost::locale::conv::utf_to_utf;

constexpr std::string_view IllegalCharacters = "\\/:*?\"<>|";

constexpr int32_t LongestPath = 259;
constexpr int32_t ShortenedPath = 254;
/// How far below its maximum the third limit cuts.
constexpr int32_t SpareLength = 7;

/// The text in UTF-16. An invalid sequence loses only its own bytes: the converter alone would also drop the byte
/// after an incomplete one.
std::u16string Utf16Of(const std::string& strText)
{
    return utf_to_utf<char16_t>(ValidUtf8(strText));
}

int32_t LengthOf(const std::string& strText)
{
    return static_cast<int32_t>(Utf16Of(strText).size());
}

/// The name without its last `iCut` units; the whole name when there is nothing to cut or it has fewer.
std::string CutEnd(const std::string& strName, int32_t iCut)
{
    std::u16string strWide = Utf16Of(strName);
    if (iCut < 1 || static_cast<size_t>(iCut) > strWide.size())
    {
        return strName;
    }
    strWide.resize(strWide.size() - static_cast<size_t>(iCut));
    // The conversion drops what is left of a surrogate pair.
    return utf_to_utf<char>(strWide);
}

std::string CaptureTimeText(int64_t tCaptureTime)
{
    const norv::NTime time(tCaptureTime);
    char szTime[64];
    norv::NStr::sprintf_x(szTime, sizeof(szTime), "%04d_%02d_%02d_%02d_%02d_%02d", time.iYear, time.iMonth, time.iDay,
                          time.iHour, time.iMinute, time.iSecond);
    return szTime;
}

std::string NamePart(const std::string& strText, const std::string& strFallback = {})
{
    const std::string strPart = FilterIllegalFileNameChars(strText.c_str());
    return strPart.empty() ? strFallback : strPart;
}

std::string LocalPlaybackName(const PictureCaptureParam& struRequest, const std::string& strTime)
{
    KELVANE_LOG_AT(KELVANE_HERE_AS("CPicture::PackageFileName"), Detail, "LocalPlayBack, strName[%s]",
                   struRequest.strName.c_str());
    const std::string strFile = NamePart(struRequest.strName, "-");
    const bool bTimeLast =
        struRequest.iNameMode == PictureNameMode::Part2Time || struRequest.iNameMode == PictureNameMode::Part1Time;
    return bTimeLast ? strFile + "_" + strTime : strTime + "_" + strFile;
}

std::string ChannelPlaybackName(const PictureCaptureParam& struRequest, const std::string& strTime)
{
    const std::string strDefault = NamePart(struRequest.strDefaultName);
    const std::string strPart1 = NamePart(struRequest.strNamePart1, strDefault);
    const std::string strPart2 = NamePart(struRequest.strNamePart2, strDefault);
    const std::string strParts31 = NamePart(struRequest.strNamePart3) + "_" + strPart1;
    const std::string strParts431 = NamePart(struRequest.strNamePart4) + "_" + strParts31;

    switch (struRequest.iNameMode)
    {
    case PictureNameMode::TimePart1:
        return strTime + "_" + strPart1;
    case PictureNameMode::Part2Time:
        return strPart2 + "_" + strTime;
    case PictureNameMode::Part1Time:
        return strPart1 + "_" + strTime;
    case PictureNameMode::TimeParts431:
        return strTime + "_" + strParts431;
    case PictureNameMode::Parts431Time:
        return strParts431 + "_" + strTime;
    case PictureNameMode::TimeParts31:
        return strTime + "_" + strParts31;
    case PictureNameMode::Parts31Time:
        return strParts31 + "_" + strTime;
    default:
        return strTime + "_" + strPart2;
    }
}

} // namespace

std::string FilterIllegalFileNameChars(const char* szText)
{
    std::string strText = szText != nullptr ? szText : "";
    const auto isIllegal = [](char c) { return IllegalCharacters.find(c) != std::string_view::npos; };
    strText.erase(std::remove_if(strText.begin(), strText.end(), isIllegal), strText.end());
    return strText;
}

std::string PictureDirectory(const PictureCaptureParam& struRequest)
{
    // The platform reads a path up to its first NUL, and would never see the name.
    std::string strDirectory = struRequest.strDirectory.substr(0, struRequest.strDirectory.find('\0'));
    if (PathSeparators.find(strDirectory.back()) == std::string_view::npos)
    {
        strDirectory += "/";
    }
    return strDirectory;
}

std::string PictureName(const PictureCaptureParam& struRequest)
{
    const std::string strTime = CaptureTimeText(struRequest.tCaptureTime);
    return struRequest.strName.empty() ? ChannelPlaybackName(struRequest, strTime)
                                       : LocalPlaybackName(struRequest, strTime);
}

std::string PictureExtension(int32_t iPictureFormat)
{
    return iPictureFormat == PictureFormat::Jpeg1 || iPictureFormat == PictureFormat::Jpeg3 ? ".jpg" : ".bmp";
}

std::string createTruncatedPath(const std::string& strDirectory, const std::string& strName,
                                const std::string& strExtension)
{
    std::string strFullFilePath = strDirectory + strName + strExtension;
    const int32_t iLength = LengthOf(strFullFilePath);
    if (iLength > LongestPath)
    {
        return strDirectory + CutEnd(strName, iLength - ShortenedPath) + strExtension;
    }
    LOG_TRUNCATION(Detail, "fullFilePath[%s]", strFullFilePath.c_str());
    return strFullFilePath;
}

std::string ResolveDuplicateFileName(const std::string& strDirectory, const std::string& strStem,
                                     const std::string& strExtension, CPathClaim& claim)
{
    std::string strCandidate = strDirectory + strStem + strExtension;
    // A candidate measures too short when its cut split a surrogate pair or its stem is not valid UTF-8. That must not
    // let a path that was within the limit pass it.
    const int32_t iLeastLength =
        LengthOf(strCandidate) <= LongestPath ? LengthOf(strDirectory) + LengthOf(strStem) + LengthOf(strExtension) : 0;
    for (int32_t iNumber = 1; !claim.Take(strCandidate); ++iNumber)
    {
        char szSuffix[16];
        norv::NStr::sprintf_x(szSuffix, sizeof(szSuffix), "(%d)", iNumber);
        const int32_t iTotal = std::max(LengthOf(strCandidate), iLeastLength) + LengthOf(szSuffix);
        strCandidate = strDirectory;
        strCandidate.append(CutEnd(strStem, iTotal - LongestPath)).append(szSuffix).append(strExtension);
    }
    return strCandidate;
}

std::string createTruncatedPath(const std::string& strFullFilePath, int32_t iMaxLength, CPathClaim& claim)
{
    LOG_TRUNCATION(Detail, "fullFilePath[%s], maxLength[%d]", strFullFilePath.c_str(), iMaxLength);

    // The name comes back as valid UTF-8. The folder stays as it is named: without such bytes it would be another.
    const size_t nSeparator = strFullFilePath.find_last_of(PathSeparators);
    const std::string strParent = strFullFilePath.substr(0, nSeparator);
    const std::string strRawName = strFullFilePath.substr(nSeparator + 1);
    const size_t nDot = std::min(strRawName.rfind('.'), strRawName.size());
    std::string strStem = ValidUtf8(strRawName.substr(0, nDot));
    const std::string strExtension = ValidUtf8(strRawName.substr(nDot));
    const std::string strFileName = strStem + strExtension;
    const int32_t iTotal = LengthOf(strParent) + LengthOf(strFileName);
    LOG_TRUNCATION(Detail, "truncatedPath[%s], fileName[%s], strStem[%s], strExtension[%s], totalLength[%d]",
                   strParent.c_str(), strFileName.c_str(), strStem.c_str(), strExtension.c_str(), iTotal);
    if (iTotal <= iMaxLength)
    {
        LOG_TRUNCATION(Detail, "fullFilePath[%s]", strFullFilePath.c_str());
        return strFullFilePath;
    }

    const int32_t iExcess = iTotal - iMaxLength + SpareLength;
    LOG_TRUNCATION(Detail, "excessLength[%d]", iExcess);
    strStem = CutEnd(strStem, iExcess);
    LOG_TRUNCATION(Detail, "truncatedPath[%s], strStem[%s], strExtension[%s]", strParent.c_str(), strStem.c_str(),
                   strExtension.c_str());

    // Not through a fixed buffer: a path cut at its end would name a file in another folder.
    std::string strModifyFilePath = strParent + '/' + strStem + strExtension;
    if (!claim.Take(strModifyFilePath))
    {
        LOG_TRUNCATION(Info, "createTruncatedPath duplicate picture name");
        strModifyFilePath = ResolveDuplicateFileName(strParent + "/", strStem, strExtension, claim);
    }
    LOG_TRUNCATION(Detail, "strModifyFilePath[%s]", strModifyFilePath.c_str());
    return strModifyFilePath;
}

} // namespace Kelvane
