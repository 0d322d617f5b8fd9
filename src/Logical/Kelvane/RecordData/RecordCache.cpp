/*
 * Files the answers of record searches and derives two further results from them. Each raw set
 * keeps its full records beside what the filters leave of them, and a change drops that second
 * part only where it no longer holds. ChooseRecordsByFilter fills in the missing parts and builds
 * the filtered result, from which SetFiltered makes the display result. An answer given to Append
 * first looks for a set that it repeats, and is otherwise placed by its latest end.
 * ResetRecordFileSet and ReplaceRaw stop at the raw result.
 */
#include "RecordData/RecordCache.h"

#include "RecordData/ChannelSets.h"

#include <boost/range/algorithm_ext/erase.hpp>
#include <boost/smart_ptr/make_shared_object.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace Kelvane
{
namespace
{

bool HaveSameRange(const ChannelRecordFiles& struLeft, const ChannelRecordFiles& struRight)
{
    return struLeft.tBeginTime == struRight.tBeginTime && struLeft.tEndTime == struRight.tEndTime;
}

/// The record sources that answered for a set, one bit each.
uint32_t SourcesOf(const ChannelRecordFiles& struChannel)
{
    uint32_t nSources = 0;
    for (const RecordFileInfo& struFile : struChannel.vecVeskRecFiles)
    {
        // A shift by a negative number, or by 32 or more, is undefined, so such sources get no
        // bit. Records from sources 0 and 3 give binary 1001, which is 9.
        const bool bHasBit =
            struFile.iRecordSource >= 0 && struFile.iRecordSource < std::numeric_limits<uint32_t>::digits;
        nSources |= bHasBit ? 1U << struFile.iRecordSource : 0U;
    }
    return nSources;
}

/// An alarm answer was asked of no record source.
constexpr int32_t NoAskedSource = 0;

} // namespace

// The filtered part starts as null, which marks the set as one that the filters must still go
// through.
CRecordCache::RawChannel::RawChannel(ChannelRecordFiles struChannel, int32_t iSource)
    : pAll(boost::make_shared<ChannelRecordFiles>(std::move(struChannel))), iAskedSource(iSource)
{
}

/// Their latest ends cannot show such a repeat: that of a partly failed set is the end of its range. A search of one
/// channel and range is repeated when it is asked of the same record source again, whatever its chunks fell back to,
/// or when its records come from the same record sources. A set of other records is another search's, kept beside.
bool CRecordCache::RawChannel::IsPartialRepeatOf(const RawChannel& struCached) const
{
    // Two sets that are both Ok are no partial repeat; AppendAnswered compares those by their
    // latest ends instead.
    const ChannelRecordFiles& struOld = *struCached.pAll;
    const ChannelRecordFiles& struNew = *pAll;
    return struOld.strChannelId == struNew.strChannelId && HaveSameRange(struOld, struNew) &&
           !struOld.vecVeskRecFiles.empty() && !struNew.vecVeskRecFiles.empty() &&
           (struOld.iResult != ResultCode::Ok || struNew.iResult != ResultCode::Ok) &&
           (struCached.iAskedSource == iAskedSource || SourcesOf(struOld) == SourcesOf(struNew));
}

void CRecordCache::ResetRecordFileSet()
{
    m_struRecordFileSet.Clear();
    m_vecRawChannels.clear();
}

void CRecordCache::ReplaceRaw(ChannelRecordFiles struChannel)
{
    ResetRecordFileSet();
    // Set after the reset, as that clears the head.
    m_struRecordFileSet.iSetCount = 1;
    m_vecRawChannels.emplace_back(std::move(struChannel), NoAskedSource);
}

void CRecordCache::Add(ChannelRecordFiles struChannel, int32_t iAskedSource)
{
    m_vecRawChannels.emplace_back(std::move(struChannel), iAskedSource);
    ++m_struRecordFileSet.iSetCount;
    // Append stores the index of its set here. This -1 is no index, though the new set stands at
    // the end. It is set before the filters run, because they copy the head.
    m_struRecordFileSet.iAppend = -1;
    ChooseRecordsByFilter();
}

void CRecordCache::Append(ChannelRecordFiles struChannel, int32_t iAskedSource, const LogSite& struCaller)
{
    m_struRecordFileSet.iAppend =
        static_cast<int32_t>(Place(RawChannel(std::move(struChannel), iAskedSource), struCaller));
    ChooseRecordsByFilter();
}

void CRecordCache::Merge(const ChannelRecordFiles& struChannel)
{
    // The sets are changed in place though the other two results share them, as those are made anew right after.
    for (RawChannel& struRaw : m_vecRawChannels)
    {
        if (UnionRecordSets(*struRaw.pAll, struChannel))
        {
            // Needed even where the filters had removed nothing, as a merged record may be one
            // that they remove. Sets that took no records keep their filtered part.
            struRaw.pKept.reset();
        }
    }
    ChooseRecordsByFilter();
}

size_t CRecordCache::FirstEndingFrom(int64_t tLatestEndTime) const
{
    // The sets need not be sorted, as some are put at the end, so this is the first match in list
    // order. Latest ends of 100, 300 and 200 give index 1 for 150, and the size of the list for
    // 400.
    const auto it =
        std::find_if(m_vecRawChannels.begin(), m_vecRawChannels.end(),
                     [&](const RawChannel& struRaw) { return struRaw.pAll->tLatestEndTime >= tLatestEndTime; });
    return static_cast<size_t>(it - m_vecRawChannels.begin());
}

bool CRecordCache::EndsAt(size_t nIndex, int64_t tLatestEndTime) const
{
    // The index may equal the size, when FirstEndingFrom found nothing, so it is checked before
    // the set is read.
    return nIndex < m_vecRawChannels.size() && m_vecRawChannels[nIndex].pAll->tLatestEndTime == tLatestEndTime;
}

size_t CRecordCache::Insert(size_t nIndex, RawChannel struNew)
{
    // This may move the other sets, so references into the list end here; an index equal to the
    // size appends.
    m_vecRawChannels.insert(m_vecRawChannels.begin() + static_cast<ptrdiff_t>(nIndex), std::move(struNew));
    return nIndex;
}

size_t CRecordCache::Place(RawChannel struNew, const LogSite& struCaller)
{
    // Refers to the shared object and not to the holder, so it stays valid when the holder is
    // moved.
    ChannelRecordFiles& struChannel = *struNew.pAll;
    const bool bAnswered = struChannel.iResult == ResultCode::Ok;
    if (!bAnswered)
    {
        // A set that is not Ok, including one with the result NoRecord, is placed by the end of
        // its range. AppendFailed reads this value, so it must be set first.
        struChannel.tLatestEndTime = struChannel.tEndTime;
    }
    // Repeats are sought before any placing, or the records of one search would stand in the list
    // twice.
    const auto itRepeated = std::find_if(m_vecRawChannels.begin(), m_vecRawChannels.end(),
                                         [&](const RawChannel& struRaw) { return struNew.IsPartialRepeatOf(struRaw); });
    if (itRepeated != m_vecRawChannels.end())
    {
        return AppendRepeated(*itRepeated, std::move(struNew), struCaller);
    }
    return bAnswered ? AppendAnswered(std::move(struNew), struCaller) : AppendFailed(std::move(struNew), struCaller);
}

size_t CRecordCache::AppendRepeated(RawChannel& struRaw, RawChannel struNew, const LogSite& struCaller)
{
    const ChannelRecordFiles& struChannel = *struNew.pAll;
    KELVANE_LOG_AT(struCaller, Info, "Query repeat begin=%d end=%d", static_cast<int32_t>(struChannel.tBeginTime),
                   static_cast<int32_t>(struChannel.tEndTime));
    // An answer with days missing must not displace a complete one.
    if (struChannel.iResult == ResultCode::Ok || struRaw.pAll->iResult != ResultCode::Ok)
    {
        struRaw = std::move(struNew);
    }
    // Works only because the reference is to an element of the list and nothing was inserted since
    // it was found.
    return static_cast<size_t>(&struRaw - m_vecRawChannels.data());
}

size_t CRecordCache::AppendAnswered(RawChannel struNew, const LogSite& struCaller)
{
    const ChannelRecordFiles& struChannel = *struNew.pAll;
    // Looked for first: the set that this answer repeats may stand behind one that ends later.
    const auto itRival = std::find_if(m_vecRawChannels.begin(), m_vecRawChannels.end(),
                                      [&](const RawChannel& struRaw)
                                      {
                                          return struRaw.pAll->tLatestEndTime == struChannel.tLatestEndTime &&
                                                 struRaw.pAll->strChannelId == struChannel.strChannelId &&
                                                 HaveSameRange(*struRaw.pAll, struChannel);
                                      });
    if (itRival != m_vecRawChannels.end())
    {
        return AppendRepeated(*itRival, std::move(struNew), struCaller);
    }
    const size_t nPlace = FirstEndingFrom(struChannel.tLatestEndTime);
    // With latest ends of 100 and 300, a new 200 goes to index 1. A new 300 for another channel or
    // range goes to the end, index 2, and not beside its equal.
    return Insert(EndsAt(nPlace, struChannel.tLatestEndTime) ? m_vecRawChannels.size() : nPlace, std::move(struNew));
}

size_t CRecordCache::AppendFailed(RawChannel struNew, const LogSite& struCaller)
{
    size_t nPlace = FirstEndingFrom(struNew.pAll->tLatestEndTime);
    if (EndsAt(nPlace, struNew.pAll->tLatestEndTime))
    {
        // Read before the insertion, which could leave this reference dangling.
        const ChannelRecordFiles& struRival = *m_vecRawChannels[nPlace].pAll;
        KELVANE_LOG_AT(struCaller, Info, "Repeat begin=%d end=%d", static_cast<int32_t>(struRival.tBeginTime),
                       static_cast<int32_t>(struRival.tEndTime));
        nPlace = m_vecRawChannels.size();
    }
    // Holds for a tie and also when every cached set ends earlier.
    if (nPlace == m_vecRawChannels.size())
    {
        KELVANE_LOG_AT(struCaller, Info, "Query Fail m_struRecordFileSet.iAppend=%d", static_cast<int32_t>(nPlace));
    }
    return Insert(nPlace, std::move(struNew));
}

void CRecordCache::Clear()
{
    ResetRecordFileSet();
    m_struFilterRecordFileSet.struHead.Clear();
    m_struFilterRecordFileSet.vecChannels.clear();
}

void CRecordCache::Crop(int64_t tBeginTime, int64_t tEndTime)
{
    // One open end is enough to leave everything as it is, heads included.
    if (tBeginTime == OpenTime || tEndTime == OpenTime)
    {
        return;
    }
    for (RecordFileSet* pHead : {&m_struRecordFileSet, &m_struFilterRecordFileSet.struHead})
    {
        pHead->tBeginTime = tBeginTime;
        pHead->tEndTime = tEndTime;
    }
    // A set goes or stays whole; its records are not cut. For a crop to 100 to 200, a set searched
    // for 120 to 150 stays and one searched for 150 to 250 goes.
    const auto sticksOut = [&](const SharedChannel& pChannel)
    { return !WasSearchedWithin(*pChannel, tBeginTime, tEndTime); };
    // Tested on the full set, as the filtered part is null until the filters have run.
    boost::remove_erase_if(m_vecRawChannels, [&](const RawChannel& struRaw) { return sticksOut(struRaw.pAll); });
    boost::remove_erase_if(m_struFilterRecordFileSet.vecChannels, sticksOut);
}

void CRecordCache::SetFiltered(SharedFileSet struSet)
{
    // The raw result is not touched, so a set given from outside lasts only until the filters next
    // run.
    m_struFilterRecordFileSet = std::move(struSet);
    FixCenterRecordGaps();
}

void CRecordCache::SetTypeFilter(int32_t iFilter)
{
    m_iRecordTypeFilter = iFilter;
    Refilter();
}

void CRecordCache::SetAlarmTypeFilter(const std::map<int32_t, bool>& mapFilter)
{
    m_mapAlarmTypeFilter = mapFilter;
    Refilter();
}

void CRecordCache::Refilter()
{
    for (RawChannel& struRaw : m_vecRawChannels)
    {
        // Each filtered part was made with the old filters, and ChooseRecordsByFilter would reuse
        // any that is not null.
        struRaw.pKept.reset();
    }
    ChooseRecordsByFilter();
}

SharedChannel CRecordCache::ApplyFilters(const SharedChannel& pChannel) const
{
    auto struKept = FilterRecords(*pChannel, m_iRecordTypeFilter, m_mapAlarmTypeFilter);
    // Handing back the same pointer shares the records and also tells the caller that nothing was
    // removed.
    return struKept ? boost::make_shared<const ChannelRecordFiles>(std::move(*struKept)) : pChannel;
}

void CRecordCache::ChooseRecordsByFilter()
{
    SharedFileSet struFiltered{m_struRecordFileSet, {}};
    // Gathered apart and stored once, so a reader without the lock never sees a value from halfway
    // through.
    bool bRemoved = false;
    for (RawChannel& struRaw : m_vecRawChannels)
    {
        // When one set joins ten that are already filtered, only the new one goes through the
        // filters.
        if (!struRaw.pKept)
        {
            struRaw.pKept = ApplyFilters(struRaw.pAll);
        }
        // Compares pointers, not records: a different object means that the filters removed
        // something.
        bRemoved = bRemoved || struRaw.pKept != struRaw.pAll;
        struFiltered.vecChannels.push_back(struRaw.pKept);
    }
    m_bRecordRemoved = bRemoved;
    SetFiltered(std::move(struFiltered));
}

void CRecordCache::FixCenterRecordGaps()
{
    // The display result holds its own copy of the list, with the channel sets shared. Later
    // changes to the filtered list reach it only when this runs again.
    m_struShowRecordFileSet.emplace(m_struFilterRecordFileSet);
}

} // namespace Kelvane
