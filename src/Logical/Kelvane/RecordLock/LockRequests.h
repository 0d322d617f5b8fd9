#pragma once

// What the pool tasks of the lock object carry, and how the host's arguments become that.

#include <Kelvane/IRecordLock.h>

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace Kelvane
{

struct RecordQueryLockInfosReq
{
    uint32_t iQueryId = 0;
    std::string strRefId;
    int32_t iLockType = 1;
    std::string strRemark;
    std::string strChannelId;
    int64_t tBeginTime = 0;
    int64_t tEndTime = 0;
    uint8_t bPaging = 0;
};

struct RecordLockRecordReq
{
    std::string strChannelId;
    int64_t tBeginTime = 0;
    int64_t tEndTime = 0;
    uint32_t iLockType = 1;
    std::string strRemark;
    std::string strRefId;
    std::string strStampTime;
    std::string strShortText;
    std::string strLongText;
    std::string strFileName; ///< Empty for a lock by time.
};

struct RecordLockResult
{
    std::string strLockId;
    std::string strFileLockId;
};

struct RecordUnlockItem
{
    std::string strLockId;
    std::string strChannelId;
    std::string strBeginTime;
    std::string strEndTime;
};

struct RecordUnlockRecordReq
{
    std::list<RecordUnlockItem> listLockItems; ///< Exactly one for an unlock by file.
    int32_t iLockType = 0;
    std::string strRefId;
    std::string strShortText;
    std::string strRemark;
    std::string strFileName; ///< Empty for an unlock by lock id.
};

struct RecordForceUnlockRequestReq
{
    std::string strChannelId;
    int32_t iLockType = 0;
    std::string strBeginTime;
    std::string strEndTime;
    std::string strRemark;
};

RecordQueryLockInfosReq MakeLockQueryRequest(const RecordLockQueryParam& struParam, uint32_t iQueryId);

// The argument of these has at least one lock item.
std::vector<RecordLockRecordReq> MakeLockRequests(const RecordLockOperateParam& struParam);
std::vector<RecordUnlockRecordReq> MakeUnlockRequests(const RecordLockOperateParam& struParam);
RecordForceUnlockRequestReq MakeForceUnlockRequest(const RecordLockOperateParam& struParam);

/// Nothing unless the whole text is a decimal 32-bit number: read leniently, it would name somebody else's lock.
std::optional<int32_t> ParseLockId(const std::string& strLockId);

} // namespace Kelvane
