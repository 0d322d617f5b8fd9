#pragma once

#include "Frame/HostManagers.h"
#include "RecordData/RecordRequests.h"

#include <ZORVA/RecordQuery.h>

#include <cstdint>
#include <functional>
#include <optional>

namespace Kelvane
{

/// The platform work of one channel's search by time: its chunks, their pages, and the fallback to the other source.
/// It borrows its arguments and lives within one task.
class CChannelSearch
{
public:
    CChannelSearch(int32_t iSdkHandle, const CBorrowed<Talmer::ILocalConfig>& localConfig,
                   const RecordQueryRecordsReq& struReq, const Dorvik::Device_Info& struDevice);

    /// Collects the records of every query that answers, and gives 0 or the code of the last that failed.
    /// When memory runs out there are no records. No chunk is begun once `isWanted()` is false.
    int32_t Run(int64_t tUtcBegin, int64_t tUtcEnd, const std::function<bool()>& isWanted,
                RecordQueryAnswer& struAnswer);

private:
    /// 0 or the code of the last query that failed; nothing when memory has run out.
    using Outcome = std::optional<int32_t>;

    Outcome SearchChunk(RecordQueryAnswer& struAnswer);
    Outcome FallBack(int32_t iFirstResult, RecordAnswer& struFound);
    /// Leaves `struFound` with a count that can be trusted, also after a failure.
    Outcome AskSource(RecordAnswer& struFound);
    Outcome AskLaterPages(RecordAnswer& struFound);
    void Convert(const RecordAnswer& struFound, std::vector<RecordFileInfo>& vecFiles) const;

    int32_t FirstStreamType() const;
    int32_t SettingsStreamTypeOr(int32_t iStreamType) const;

    const int32_t m_iSdkHandle;
    const CBorrowed<Talmer::ILocalConfig>& m_localConfig;
    const RecordQueryRecordsReq& m_struReq;
    const Dorvik::Device_Info& m_struDevice;
    /// One record serves all queries: what a query does not set stays as the one before left it.
    RecordQueryRecord m_struQuery{};
};

} // namespace Kelvane
