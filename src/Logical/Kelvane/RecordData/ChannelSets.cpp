#include "RecordData/ChannelSets.h"

#include <algorithm>
#include <iterator>
#include <memory_resource>
#include <tuple>
#include <utility>

namespace Kelvane
{
namespace
{

// The alarm-type filter counts all of these record types as `AlarmRecordType`.
constexpr int32_t FirstDetailedAlarmType = 10;
constexpr int32_t LastDetailedAlarmType = 1000;

/// Records with the same identity are one recording, perhaps at different lengths.
using Identity = std::tuple<int64_t, int32_t, int32_t>;
/// The positions of a set's records. Those of one identity are in ascending order.
using Positions = std::pmr::multimap<Identity, size_t>;

Identity IdentityOf(const RecordFileInfo& struFile)
{
    return {struFile.tBeginTime, struFile.iStreamType, struFile.iRecordType};
}

void MergeRecord(ChannelRecordFiles& struCached, Positions& mapPositions, const RecordFileInfo& struNew)
{
    std::vector<RecordFileInfo>& vecFiles = struCached.vecVeskRecFiles;
    const auto isRepeated = [&](const Positions::value_type& position)
    {
        const RecordFileInfo& struKnown = vecFiles[position.second];
        return struKnown.tEndTime == struNew.tEndTime && struKnown.nNumber1 == struNew.nNumber1 &&
               struKnown.strText1 == struNew.strText1;
    };
    const auto [itFirst, itEnd] = mapPositions.equal_range(IdentityOf(struNew));
    if (std::any_of(itFirst, itEnd, isRepeated))
    {
        return;
    }
    if (itFirst != itEnd)
    {
        vecFiles[itFirst->second] = struNew;
    }
    else
    {
        mapPositions.emplace_hint(itEnd, IdentityOf(struNew), vecFiles.size());
        vecFiles.push_back(struNew);
    }
    struCached.tLatestEndTime = std::max(struCached.tLatestEndTime, struNew.tEndTime);
}

bool BeginsEarlier(const RecordFileInfo& struLeft, const RecordFileInfo& struRight)
{
    return struLeft.tBeginTime < struRight.tBeginTime;
}

/// Sorts the records by begin, those that begin together in the order they stand. The first `nSorted` usually are
/// sorted already, and so are those after them: the two runs are then merged, which costs no more than moving them.
void KeepSortedByBegin(std::vector<RecordFileInfo>& vecFiles, size_t nSorted)
{
    if (std::is_sorted(vecFiles.begin(), vecFiles.end(), BeginsEarlier))
    {
        return;
    }
    const auto itMiddle = vecFiles.begin() + static_cast<ptrdiff_t>(nSorted);
    if (std::is_sorted(vecFiles.begin(), itMiddle, BeginsEarlier) &&
        std::is_sorted(itMiddle, vecFiles.end(), BeginsEarlier))
    {
        std::inplace_merge(vecFiles.begin(), itMiddle, vecFiles.end(), BeginsEarlier);
    }
    else
    {
        std::stable_sort(vecFiles.begin(), vecFiles.end(), BeginsEarlier);
    }
}

bool PassesTypeFilter(int32_t iStreamType, int32_t iFilter)
{
    switch (iFilter)
    {
    case RecordTypeFilter::None:
        return true;
    case RecordTypeFilter::WithoutThird:
        return iStreamType != StreamType::Third;
    case RecordTypeFilter::WithoutSub:
        return iStreamType != StreamType::Sub;
    case RecordTypeFilter::WithoutMain:
        return iStreamType != StreamType::Main;
    default:
        return iStreamType == iFilter;
    }
}

bool PassesAlarmFilter(int32_t iRecordType, const std::map<int32_t, bool>& mapFilter)
{
    const bool bDetailed = FirstDetailedAlarmType <= iRecordType && iRecordType <= LastDetailedAlarmType;
    const auto it = mapFilter.find(bDetailed ? AlarmRecordType : iRecordType);
    return it == mapFilter.end() || it->second;
}

} // namespace

ChannelRecordFiles MakeAnsweredSet(const std::string& strChannelId, int32_t iResult,
                                   std::vector<RecordFileInfo> vecFiles)
{
    ChannelRecordFiles struChannel;
    struChannel.strChannelId = strChannelId;
    struChannel.iResult = iResult == ResultCode::Ok && vecFiles.empty() ? ResultCode::NoRecord : iResult;
    struChannel.vecVeskRecFiles = std::move(vecFiles);
    return struChannel;
}

void SortRecordsByBeginTime(ChannelRecordFiles& struChannel)
{
    std::vector<RecordFileInfo>& vecFiles = struChannel.vecVeskRecFiles;
    const auto byBegin = [](const auto& left, const auto& right) { return left.tBeginTime < right.tBeginTime; };
    const auto byEnd = [](const auto& left, const auto& right) { return left.tEndTime < right.tEndTime; };
    // Answers mostly come in order, and records are dear to move.
    if (!std::is_sorted(vecFiles.begin(), vecFiles.end(), byBegin))
    {
        std::stable_sort(vecFiles.begin(), vecFiles.end(), byBegin);
    }
    struChannel.tLatestEndTime =
        vecFiles.empty() ? 0 : std::max_element(vecFiles.begin(), vecFiles.end(), byEnd)->tEndTime;
}

bool WasSearchedWithin(const ChannelRecordFiles& struChannel, int64_t tBeginTime, int64_t tEndTime)
{
    return tBeginTime <= struChannel.tBeginTime && struChannel.tEndTime <= tEndTime;
}

bool UnionRecordSets(ChannelRecordFiles& struCached, const ChannelRecordFiles& struNew)
{
    if (struCached.strChannelId != struNew.strChannelId || struNew.vecVeskRecFiles.empty() ||
        !WasSearchedWithin(struNew, struCached.tBeginTime, struCached.tEndTime))
    {
        return false;
    }
    if (struCached.iResult == ResultCode::NoRecord)
    {
        struCached.iResult = ResultCode::Ok;
    }
    const size_t nCached = struCached.vecVeskRecFiles.size();
    std::pmr::monotonic_buffer_resource arena; // A heap block for each position makes a merge half again as slow.
    Positions mapPositions(&arena);
    for (const RecordFileInfo& struFile : struCached.vecVeskRecFiles)
    {
        mapPositions.emplace_hint(mapPositions.end(), IdentityOf(struFile), mapPositions.size());
    }
    for (const RecordFileInfo& struFile : struNew.vecVeskRecFiles)
    {
        MergeRecord(struCached, mapPositions, struFile);
    }
    KeepSortedByBegin(struCached.vecVeskRecFiles, nCached);
    return true;
}

std::optional<ChannelRecordFiles> FilterRecords(const ChannelRecordFiles& struChannel, int32_t iRecordTypeFilter,
                                                const std::map<int32_t, bool>& mapAlarmTypeFilter)
{
    const auto passes = [&](const RecordFileInfo& struFile)
    {
        return PassesTypeFilter(struFile.iStreamType, iRecordTypeFilter) &&
               PassesAlarmFilter(struFile.iRecordType, mapAlarmTypeFilter);
    };
    const std::vector<RecordFileInfo>& vecAll = struChannel.vecVeskRecFiles;
    const auto nKept = static_cast<size_t>(std::count_if(vecAll.begin(), vecAll.end(), passes));
    if (nKept == vecAll.size())
    {
        return std::nullopt;
    }
    std::vector<RecordFileInfo> vecKept;
    vecKept.reserve(nKept);
    std::copy_if(vecAll.begin(), vecAll.end(), std::back_inserter(vecKept), passes);
    return ChannelRecordFiles{struChannel.strChannelId, struChannel.strSecondKey, struChannel.iResult,
                              std::move(vecKept),       struChannel.nValue1,      struChannel.tLatestEndTime,
                              struChannel.tBeginTime,   struChannel.tEndTime,     struChannel.nQueryValue};
}

} // namespace Kelvane
