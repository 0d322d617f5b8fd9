#include "RecordLock/LockRequests.h"

#include "Frame/Text.h"

#include <charconv>

namespace Kelvane
{
namespace
{

template <class TItem>
RecordLockRecordReq MakeLockRequest(const RecordLockOperateParam& struParam, const TItem& struRange,
                                    const std::string& strFileName)
{
    RecordLockRecordReq struReq;
    struReq.strChannelId = struParam.listLockItems.front().strChannelId;
    struReq.tBeginTime = struRange.tBeginTime;
    struReq.tEndTime = struRange.tEndTime;
    struReq.iLockType = static_cast<uint32_t>(struParam.iLockType);
    struReq.strRemark = struParam.strRemark;
    struReq.strRefId = struParam.strRefId;
    struReq.strShortText = struParam.strShortText;
    struReq.strLongText = struParam.strLongText;
    struReq.strFileName = strFileName;
    return struReq;
}

template <class TItem>
RecordUnlockItem MakeUnlockItem(const std::string& strLockId, const TItem& struItem)
{
    return {strLockId, struItem.strChannelId, TimeText(struItem.tBeginTime), TimeText(struItem.tEndTime)};
}

} // namespace

RecordQueryLockInfosReq MakeLockQueryRequest(const RecordLockQueryParam& struParam, uint32_t iQueryId)
{
    RecordQueryLockInfosReq struReq;
    struReq.iQueryId = iQueryId;
    struReq.strRefId = struParam.strRefId;
    struReq.iLockType = struParam.iLockType;
    struReq.strRemark = struParam.strRemark;
    struReq.strChannelId = struParam.strChannelId;
    struReq.tBeginTime = struParam.tBeginTime;
    struReq.tEndTime = struParam.tEndTime;
    struReq.bPaging = struParam.bPaging;
    return struReq;
}

std::vector<RecordLockRecordReq> MakeLockRequests(const RecordLockOperateParam& struParam)
{
    if (struParam.listLockFiles.empty())
    {
        return {MakeLockRequest(struParam, struParam.listLockItems.front(), {})};
    }
    std::vector<RecordLockRecordReq> vecRequests;
    for (const RecordLockFileItem& struFile : struParam.listLockFiles)
    {
        if (!struFile.strFileName.empty())
        {
            vecRequests.push_back(MakeLockRequest(struParam, struFile, struFile.strFileName));
        }
    }
    return vecRequests;
}

std::vector<RecordUnlockRecordReq> MakeUnlockRequests(const RecordLockOperateParam& struParam)
{
    RecordUnlockRecordReq struReq;
    struReq.iLockType = struParam.iLockType;
    struReq.strRefId = struParam.strRefId;
    struReq.strShortText = struParam.strShortText;
    struReq.strRemark = struParam.strRemark;
    if (struParam.listLockFiles.empty())
    {
        for (const RecordLockItem& struItem : struParam.listLockItems)
        {
            struReq.listLockItems.push_back(MakeUnlockItem(struItem.strLockId, struItem));
        }
        return {struReq};
    }
    std::vector<RecordUnlockRecordReq> vecRequests;
    for (const RecordLockFileItem& struFile : struParam.listLockFiles)
    {
        struReq.strFileName = struFile.strFileName;
        struReq.listLockItems = {MakeUnlockItem({}, struFile)};
        vecRequests.push_back(struReq);
    }
    return vecRequests;
}

RecordForceUnlockRequestReq MakeForceUnlockRequest(const RecordLockOperateParam& struParam)
{
    const RecordLockItem& struItem = struParam.listLockItems.front();
    RecordForceUnlockRequestReq struReq;
    struReq.strChannelId = struItem.strChannelId;
    struReq.iLockType = struParam.iLockType;
    struReq.strBeginTime = std::to_string(struItem.tBeginTime);
    struReq.strEndTime = std::to_string(struItem.tEndTime);
    return struReq;
}

std::optional<int32_t> ParseLockId(const std::string& strLockId)
{
    const char* pEnd = strLockId.data() + strLockId.size();
    int32_t iLockId = 0;
    const auto [pStop, error] = std::from_chars(strLockId.data(), pEnd, iLockId);
    return error == std::errc() && pStop == pEnd ? std::optional(iLockId) : std::nullopt;
}

} // namespace Kelvane
