// Recording the playing stream into a local file.

#include "Playback/Playback.h"

#include "Frame/System.h"
#include "Frame/Text.h"

#include <ZORVA/Capture.h>
#include <norv/NCharsetConv.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace Kelvane
{
namespace
{

/// All that the platform's record can carry of a path.
constexpr size_t MaxRecordPath = sizeof(StartLocalRecordRecord::szFilePath) - 1;

/// Empty when the text is not valid.
std::u16string ToUtf16(std::string_view strText)
{
    norv::NCharsetConv converter(norv::CodePage::Utf8, norv::CodePage::Utf16);
    converter.SetCP(norv::CodePage::Utf8, norv::CodePage::Utf16);
    std::u16string strWide(strText.size() + 1, u'\0');
    const int32_t iBytes =
        converter.Conv(strText.data(), static_cast<int32_t>(strText.size()), reinterpret_cast<char*>(strWide.data()),
                       static_cast<int32_t>(strWide.size() * sizeof(char16_t)));
    strWide.resize(static_cast<size_t>(std::max(iBytes, 0)) / sizeof(char16_t));
    return strWide;
}

/// The first separator after this one; `npos` when either is missing.
size_t NextSeparator(std::string_view strPath, size_t nSeparator)
{
    return nSeparator != std::string_view::npos ? strPath.find_first_of(PathSeparators, nSeparator + 1) : nSeparator;
}

/// Where the first name after the leading separators ends.
size_t FirstNameEnd(std::string_view strPath)
{
    return strPath.find_first_of(PathSeparators, strPath.find_first_not_of(PathSeparators));
}

/// Where server and share end, if the path has the form of a network share; otherwise 0.
size_t ShareEnd(std::string_view strPath)
{
    return strPath.find_first_not_of(PathSeparators) == 2 ? NextSeparator(strPath, FirstNameEnd(strPath)) : 0;
}

LocalRecordItemRecord MakeItemRecord(const PlaybackRecordItem& struItem)
{
    LocalRecordItemRecord struRecord{};
    CopyText(struRecord.szText, struItem.strText);
    struRecord.iValue1 = struItem.iValue1;
    struRecord.iValue2 = struItem.iValue2;
    struRecord.iValue3 = struItem.iValue3;
    struRecord.iValue4 = struItem.iValue4;
    struRecord.iValue5 = struItem.iValue5;
    struRecord.iValue6 = struItem.iValue6;
    return struRecord;
}

StartLocalRecordRecord MakeRecordingRecord(const PlaybackStartRecordReq& struReq, uint8_t bPrivacyRecover)
{
    StartLocalRecordRecord struRecord{};
    CopyText(struRecord.szFilePath, struReq.strFilePath);
    struRecord.iValue1 = struReq.iValue1;
    struRecord.iValue2 = struReq.iValue2;
    struRecord.iValue3 = struReq.iValue3;
    struRecord.iValue4 = struReq.iValue4;
    struRecord.bPrivacyRecover = bPrivacyRecover;
    struRecord.bFlag = struReq.bFlag;
    if (!struReq.vecItems.empty())
    {
        struRecord.struItem = MakeItemRecord(struReq.vecItems.front());
    }
    return struRecord;
}

} // namespace

bool CPlayback::MakeDirectories(const char* szPath)
{
    if (szPath == nullptr)
    {
        return false;
    }
    const std::string_view strPath = std::string_view(szPath).substr(0, MaxRecordPath);
    for (size_t nEnd = FirstNameEnd(strPath); nEnd != std::string_view::npos; nEnd = NextSeparator(strPath, nEnd))
    {
        const std::u16string strFolder = ToUtf16(strPath.substr(0, nEnd));
        // A server and a share cannot be made, but on POSIX the same two names are plain folders.
        if (!PathExists(strFolder) && !MakeDirectory(strFolder) && nEnd > ShareEnd(strPath))
        {
            return false;
        }
    }
    return true;
}

bool CPlayback::StartRecord(const PlaybackStartRecordReq& struReq)
{
    if (struReq.strFilePath.empty())
    {
        return false;
    }
    // A folder that is missing shows in the platform's result.
    MakeDirectories(struReq.strFilePath.c_str());

    const StartLocalRecordRecord struRecord = MakeRecordingRecord(struReq, GetOptions().bPrivacyRecover);
    const int32_t iResult =
        KELVANE_LOG_FAILURE(CallPlatform(ZORVA_StartRecord, &struRecord), "ZORVA_StartRecord failed! Error Code:%d");
    if (iResult == ZORVA_OK)
    {
        m_pInfo->SetRecordingStarted();
    }
    NotifyPlaybackEvent(iResult, PlaybackEvent::RecordStarted);
    return iResult == ZORVA_OK;
}

void CPlayback::StopRecord()
{
    StopRecord(m_pInfo->GetRecording());
}

void CPlayback::StopRecord(RecordingId nRecording)
{
    // Not `MakeParam`: hosts know this event without an object id.
    Param struParam;
    struParam.iEvent = PlaybackEvent::RecordStopped;
    struParam.iResult =
        KELVANE_LOG_FAILURE(CallPlatform(ZORVA_StopRecord, 0, 0), "ZORVA_StopRecord failed! Error Code:%d");
    if (struParam.iResult == ZORVA_OK)
    {
        // The host may have begun another recording since the number was read, before or after the platform
        // stopped. Which of the two cannot be told, so that one stays known, and the next stop ends it or is refused.
        m_pInfo->SetRecordingStopped(nRecording);
    }
    AddToMessageLoopForUI(std::move(struParam));
}

} // namespace Kelvane
