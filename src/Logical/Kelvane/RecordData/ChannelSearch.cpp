#include "RecordData/ChannelSearch.h"

#include "Frame/AnswerBuffer.h"
#include "Frame/Bounds.h"
#include "Frame/Log.h"
#include "Frame/Text.h"
#include "RecordData/RecordEntry.h"

#include <Common/Utility.h>

#include <algorithm>

namespace Kelvane
{
namespace
{

constexpr int64_t ChunkSeconds = 259'200; // Three days.
constexpr char Label[] = "Kelvane::CRecordData::RecordQueryRecords";

/// Adds a page's entries behind those found so far, as far as there is room.
void JoinPage(RecordAnswer& struFound, const RecordAnswerPage& struPage)
{
    int32_t& iCount = struFound.struHeader.iEntryCount;
    const auto entries =
        FirstItems(struPage.struEntries, std::min(struPage.struHeader.iEntryCount, RecordAnswer::Capacity - iCount));
    std::copy(entries.begin(), entries.end(), struFound.struEntries + iCount);
    iCount += static_cast<int32_t>(entries.size());
}

} // namespace

CChannelSearch::CChannelSearch(int32_t iSdkHandle, const CBorrowed<Talmer::ILocalConfig>& localConfig,
                               const RecordQueryRecordsReq& struReq, const Dorvik::Device_Info& struDevice)
    : m_iSdkHandle(iSdkHandle), m_localConfig(localConfig), m_struReq(struReq), m_struDevice(struDevice)
{
    CopyText(m_struQuery.szChannelId, struReq.strChannelId);
    m_struQuery.iStreamType = FirstStreamType();
    m_struQuery.iQueryValue = struReq.iQueryValue;
}

int32_t CChannelSearch::Run(int64_t tUtcBegin, int64_t tUtcEnd, const std::function<bool()>& isWanted,
                            RecordQueryAnswer& struAnswer)
{
    int32_t iResult = tUtcBegin < tUtcEnd ? ResultCode::Ok : ResultCode::Refused;
    // Neighbouring chunks share the second at which they meet.
    for (int64_t tBegin = tUtcBegin; tBegin < tUtcEnd && isWanted(); tBegin = m_struQuery.tEndTime)
    {
        m_struQuery.tBeginTime = tBegin;
        m_struQuery.tEndTime = std::min(SaturatingAdd(tBegin, ChunkSeconds), tUtcEnd);
        const Outcome outcome = SearchChunk(struAnswer);
        if (!outcome)
        {
            KELVANE_LOG_AT(KELVANE_HERE_AS(Label), Error, "Can not Get Enough Memory");
            struAnswer.vecFiles.clear();
            return ResultCode::OutOfMemory;
        }
        if (*outcome != ZORVA_OK)
        {
            iResult = *outcome;
            KELVANE_LOG_AT(KELVANE_HERE_AS(Label), Error, "'RecordQueryRecords' is failed. the rest error value is %d",
                           iResult);
        }
    }
    return iResult;
}

CChannelSearch::Outcome CChannelSearch::SearchChunk(RecordQueryAnswer& struAnswer)
{
    const auto pFound = AllocateAnswer<RecordAnswer>();
    if (!pFound)
    {
        return std::nullopt;
    }
    m_struQuery.iRecordSource = ResolveRecordSource(m_struReq.iRecordSource, m_localConfig.Get());
    Outcome outcome = AskSource(*pFound);
    if (outcome && m_struReq.iRecordSource == RecordSource::Automatic && pFound->struHeader.iEntryCount == 0)
    {
        outcome = FallBack(*outcome, *pFound);
    }
    if (outcome)
    {
        struAnswer.iRecordSource = m_struQuery.iRecordSource;
        Convert(*pFound, struAnswer.vecFiles);
    }
    return outcome;
}

CChannelSearch::Outcome CChannelSearch::FallBack(int32_t iFirstResult, RecordAnswer& struFound)
{
    KELVANE_LOG_AT(KELVANE_HERE_AS(Label), Info, "Query center record is failed. the rest error value is %d",
                   iFirstResult);
    m_struQuery.iRecordSource =
        m_struQuery.iRecordSource == RecordSource::Center ? RecordSource::Device : RecordSource::Center;
    if (m_struDevice.nSearchFallback == Dorvik::SearchFallback::Never)
    {
        return iFirstResult;
    }
    if (m_struReq.bOwnStreamType == 0)
    {
        m_struQuery.iStreamType = SettingsStreamTypeOr(m_struQuery.iStreamType);
    }
    return AskSource(struFound);
}

CChannelSearch::Outcome CChannelSearch::AskSource(RecordAnswer& struFound)
{
    const bool bPaged = m_struQuery.iRecordSource == RecordSource::Center;
    if (bPaged)
    {
        m_struQuery.iPageNumber = 1;
        CopyText(m_struQuery.szQueryId, Common::GetUUID());
    }
    const int32_t iResult = ZORVA_QueryRecord(m_iSdkHandle, &m_struQuery, &struFound, sizeof(struFound));
    int32_t& iCount = struFound.struHeader.iEntryCount;
    iCount = iResult == ZORVA_OK ? std::clamp(iCount, 0, RecordAnswer::Capacity) : 0;
    return bPaged && iResult == ZORVA_OK ? AskLaterPages(struFound) : iResult;
}

CChannelSearch::Outcome CChannelSearch::AskLaterPages(RecordAnswer& struFound)
{
    // More pages than there is room for entries are of no use, and a wild count must not keep the task for hours.
    const int32_t iPages = std::min(struFound.struHeader.iPageCount, RecordAnswer::Capacity);
    int32_t iLastFailure = ZORVA_OK;
    while (m_struQuery.iPageNumber < iPages && struFound.struHeader.iEntryCount < RecordAnswer::Capacity)
    {
        const auto pPage = AllocateAnswer<RecordAnswerPage>();
        if (!pPage)
        {
            return std::nullopt;
        }
        ++m_struQuery.iPageNumber;
        const int32_t iResult = ZORVA_QueryRecord(m_iSdkHandle, &m_struQuery, pPage.get(), sizeof(*pPage));
        if (iResult == ZORVA_OK)
        {
            JoinPage(struFound, *pPage);
        }
        else
        {
            iLastFailure = iResult;
        }
    }
    return iLastFailure;
}

void CChannelSearch::Convert(const RecordAnswer& struFound, std::vector<RecordFileInfo>& vecFiles) const
{
    const auto entries = FirstItems(struFound.struEntries, struFound.struHeader.iEntryCount);
    vecFiles.reserve(entries.size()); // Exact for the usual search of one chunk; later chunks grow the list as needed.
    for (const RecordAnswerEntry& struEntry : entries)
    {
        vecFiles.push_back(ConvertSearchEntry(struEntry, m_struDevice, m_struReq));
    }
}

int32_t CChannelSearch::FirstStreamType() const
{
    const bool bNamedSource =
        m_struReq.iRecordSource == RecordSource::Device || m_struReq.iRecordSource == RecordSource::Center;
    return bNamedSource && m_struReq.bOwnStreamType == 0 ? SettingsStreamTypeOr(StreamType::Any)
                                                         : m_struReq.iStreamType;
}

int32_t CChannelSearch::SettingsStreamTypeOr(int32_t iStreamType) const
{
    const auto struConfig = ReadVideoConfig(m_localConfig.Get());
    return struConfig ? struConfig->iSearchStreamType : iStreamType;
}

} // namespace Kelvane
