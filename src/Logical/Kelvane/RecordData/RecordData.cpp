#include "RecordData/RecordData.h"

namespace Kelvane
{
namespace
{

/// Writes what was found, if anything was and there is a place for it, and says whether it did.
template <class T>
bool HandOut(const std::optional<T>& struFound, T* pOut)
{
    if (!struFound || pOut == nullptr)
    {
        return false;
    }
    *pOut = *struFound;
    return true;
}

} // namespace

CRecordData::CRecordData(int32_t iObjectHandle, int32_t iSdkHandle)
    : CPostingObject("CRecordData", iObjectHandle), m_iSdkHandle(iSdkHandle)
{
}

int32_t CRecordData::Init(const ResourceManagerList& vecManagers)
{
    m_pGroupManager.Set(FindGroupManager(vecManagers));
    m_pLocalConfig.Set(FindLocalConfig(vecManagers));
    return ResultCode::Ok;
}

int32_t CRecordData::UnInit()
{
    m_pGroupManager.Set(nullptr);
    m_pLocalConfig.Set(nullptr);
    AbandonIvsSearches(); // First, while the queued tasks still hold the searches.
    m_taskQueue.AsyncClear();
    return ResultCode::Ok;
}

CRecordData::Param CRecordData::MakeParam(int32_t iKind, int32_t iResult) const
{
    Param struParam;
    struParam.iObjectHandle = m_iObjectHandle;
    struParam.iKind = iKind;
    struParam.iResult = iResult;
    struParam.iSdkHandle = m_iSdkHandle;
    return struParam;
}

uint32_t CRecordData::BeginRequest(CRequestCounter& counter)
{
    const uint32_t iSequence = counter.Next();
    m_taskQueue.Drop();
    return iSequence;
}

void CRecordData::SetRecordFileSet(const RecordFileSet& struSet)
{
    SharedFileSet struShared = ShareFileSet(struSet);
    const WriteLock lock(m_mtxRecordCache);
    m_cache.SetFiltered(std::move(struShared));
}

void CRecordData::ClearRecords()
{
    const WriteLock lock(m_mtxRecordCache);
    m_cache.Clear();
}

void CRecordData::CropRecordsByTime(int64_t tBeginTime, int64_t tEndTime)
{
    const WriteLock lock(m_mtxRecordCache);
    m_cache.Crop(tBeginTime, tEndTime);
}

void CRecordData::SetRecordFilterAlarmTypes(const std::map<int32_t, bool>& mapAlarmTypes)
{
    const WriteLock lock(m_mtxRecordCache);
    m_cache.SetAlarmTypeFilter(mapAlarmTypes);
}

void CRecordData::SetRecordTypeFilter(const int32_t* pFilter)
{
    if (pFilter != nullptr)
    {
        const WriteLock lock(m_mtxRecordCache);
        m_cache.SetTypeFilter(*pFilter);
    }
}

bool CRecordData::GetRecordFiles(std::vector<RecordFileInfo>* pFiles) const
{
    if (pFiles == nullptr)
    {
        return false;
    }
    const ReadLock lock(m_mtxRecordCache);
    AppendAllRecords(m_cache.Filtered(), *pFiles);
    return true;
}

bool CRecordData::GetRecordFilesForDisplay(std::vector<RecordFileInfo>* pFiles) const
{
    if (pFiles == nullptr)
    {
        return false;
    }
    const ReadLock lock(m_mtxRecordCache);
    m_cache.Display().AppendRecords(*pFiles);
    return true;
}

bool CRecordData::GetRecordChannelFiles(RecordFileSet* pSet, const std::string& strChannelId) const
{
    const ReadLock lock(m_mtxRecordCache);
    return pSet != nullptr &&
           HandOutChannel(m_cache.Filtered(), &ChannelRecordFiles::strChannelId, strChannelId, *pSet);
}

bool CRecordData::GetRecordFilesBySecondKey(RecordFileSet* pSet, const std::string& strSecondKey) const
{
    const ReadLock lock(m_mtxRecordCache);
    return pSet != nullptr &&
           HandOutChannel(m_cache.Filtered(), &ChannelRecordFiles::strSecondKey, strSecondKey, *pSet);
}

std::vector<int32_t> CRecordData::GetCoveringRecordTypes(int64_t tTime) const
{
    const ReadLock lock(m_mtxRecordCache);
    return StreamTypesAt(m_cache.Filtered(), tTime);
}

bool CRecordData::CheckRecordAtTimeByType(uint32_t tTime, const uint32_t* pStreamType, RecordFileSet* pSet,
                                          bool bToEnd) const
{
    return pStreamType != nullptr && CheckRecordAt(tTime, *pStreamType, pSet, bToEnd);
}

bool CRecordData::CheckRecordOfTime(uint32_t tTime, RecordFileSet* pSet, bool bToEnd) const
{
    return CheckRecordAt(tTime, std::nullopt, pSet, bToEnd);
}

bool CRecordData::CheckRecordAt(uint32_t tTime, std::optional<uint32_t> iStreamType, RecordFileSet* pSet,
                                bool bToEnd) const
{
    const ReadLock lock(m_mtxRecordCache);
    const auto struFound = FindRecordInRange(m_cache.Filtered(), tTime, tTime, iStreamType);
    if (struFound && pSet != nullptr)
    {
        const RecordFileInfo& struFile = *struFound->pFile;
        HandOutRecord(*struFound, bToEnd ? struFile.tBeginTime : tTime, bToEnd ? tTime : struFile.tEndTime, *pSet);
    }
    return struFound.has_value();
}

bool CRecordData::CheckRecordInRange(uint32_t tBeginTime, uint32_t tEndTime) const
{
    const ReadLock lock(m_mtxRecordCache);
    return FindRecordInRange(m_cache.Filtered(), tBeginTime, tEndTime).has_value();
}

int32_t CRecordData::GetRecordNameAt(uint32_t tTime, std::string* pFileName) const
{
    const ReadLock lock(m_mtxRecordCache);
    const auto struFound = FindRecordInRange(m_cache.Filtered(), tTime, tTime);
    if (!struFound || pFileName == nullptr)
    {
        return 0;
    }
    *pFileName = struFound->pFile->strFileName;
    return struFound->pFile->iFileKey;
}

bool CRecordData::GetNearestRecord(uint64_t tTime, RecordFileSet* pSet) const
{
    const ReadLock lock(m_mtxRecordCache);
    const auto struFound = FindNearestRecord(m_cache.Filtered(), tTime, false);
    if (!struFound || pSet == nullptr)
    {
        return false;
    }
    HandOutRecord(*struFound, struFound->pFile->tBeginTime, struFound->pFile->tEndTime, *pSet);
    return true;
}

bool CRecordData::GetNearestTime(int64_t tTime, int64_t* pNearest, bool bBefore) const
{
    const ReadLock lock(m_mtxRecordCache);
    const auto struFound =
        tTime > 0 ? FindNearestRecord(m_cache.Filtered(), static_cast<uint64_t>(tTime), bBefore) : std::nullopt;
    if (!struFound || pNearest == nullptr)
    {
        return false;
    }
    *pNearest = bBefore ? struFound->pFile->tEndTime : struFound->pFile->tBeginTime;
    return true;
}

bool CRecordData::GetPrevSegment(int64_t tTime, RecordedSegment* pSegment) const
{
    const ReadLock lock(m_mtxRecordCache);
    return HandOut(m_cache.Display().SegmentBefore(tTime), pSegment);
}

bool CRecordData::GetNextSegment(int64_t tTime, RecordedSegment* pSegment) const
{
    const ReadLock lock(m_mtxRecordCache);
    return HandOut(m_cache.Display().SegmentAfter(tTime), pSegment);
}

bool CRecordData::HasAnyRecord() const
{
    const ReadLock lock(m_mtxRecordCache);
    return FindRecord(m_cache.Filtered(), [](const RecordFileInfo&) { return true; }).has_value();
}

} // namespace Kelvane
