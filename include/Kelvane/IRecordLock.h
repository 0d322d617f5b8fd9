#pragma once

// Locks keep recordings from being overwritten. Times are seconds on the timeline of the channel's device, and as
// texts they read "2024-03-05 14:07:09". The lock type, reference id, short text, long text and remark are a matter
// between the host and the platform: the plugin only carries them.

#include <Kelvane/RecordFile.h>

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace Kelvane
{

namespace RecordLockOperation
{
constexpr int32_t Query = 0; ///< Notifications only.
constexpr int32_t Lock = 1;
constexpr int32_t Unlock = 2;
constexpr int32_t Removed = 3;     ///< Notifications only: the lock was removed elsewhere.
constexpr int32_t ForceUnlock = 4; ///< Requests only: it is answered as an `Unlock`.
} // namespace RecordLockOperation

namespace RecordLockKind
{
constexpr int32_t OwnResult = 0;   ///< The outcome of `OperateRecordLock`.
constexpr int32_t QueryAnswer = 1; ///< A page is in the cache. The query's outcome is the page's `iResult`.
constexpr int32_t Push = 2;        ///< A change made elsewhere is in the cache.
} // namespace RecordLockKind

/// Results of an unlock, beside those of `ResultCode`.
namespace RecordUnlockError
{
constexpr int32_t ForceRefused = -3;
constexpr int32_t NoChannel = -4;
} // namespace RecordUnlockError

struct RecordLockInfo
{
    int32_t iLockType = 1;
    std::string strRefId;
    std::string strChannelId;
    std::string strBeginTime;
    int64_t tBeginTime = 0;
    std::string strEndTime;
    std::string strStampTime;
    std::string strShortText;
    std::string strLongText;
    std::string strRemark;
    std::string strLockId; ///< In decimal.
    std::string strFileName;
    std::string strFileLockId; ///< The result of a lock by file has its id here, and none in `strLockId`.
    int32_t iSdkHandle = -1;
};

/// A page: the answer to one query.
struct RecordLockGroup
{
    int32_t iResult = ResultCode::LockQueryFailed; ///< Or `Ok`, or `NoLock`. Later pushes do not change it.
    int32_t iLockCount = 0;
    std::string strChannelId;
    std::vector<RecordLockInfo> vecLockInfos;
    std::string strPageTime; ///< The query's begin; empty when that was open.
};

/// The cache.
struct RecordLockGroupSet
{
    int32_t iLockType = 0;  ///< That of the latest query that went on.
    int64_t tBeginTime = 0; ///< The cached range. It moves when a query is made, whatever the answer.
    int64_t tEndTime = 0;
    std::vector<RecordLockGroup> vecLockGroups; ///< The seven newest pages, oldest first.
    int32_t iPageIndex = -1;                    ///< The index of the newest page.
    std::string strDroppedPageTime;             ///< `strPageTime` of the page that the latest answer pushed out.
    uint8_t bOpenEnded = 0;                     ///< 1: the latest answered query was open at both ends.
};

struct RecordLockQueryParam
{
    std::string strChannelId;
    std::string strRefId;
    int32_t iLockType = 1;
    std::string strRemark;  ///< Sent with the query, at most 127 bytes (whole characters).
    int64_t tBeginTime = 0; ///< `OpenTime` at either end asks for all time.
    int64_t tEndTime = 0;
    uint8_t bPaging = 0; ///< 0 begins a new cache; otherwise the answer is a further page.
};

struct RecordLockItem
{
    std::string strLockId; ///< To unlock: the lock's id in decimal.
    std::string strChannelId;
    int64_t tBeginTime = 0;
    int64_t tEndTime = 0;
};

struct RecordLockFileItem
{
    std::string strFileName;
    int64_t tBeginTime = 0;
    int64_t tEndTime = 0;
    std::string strChannelId; ///< Read by an unlock only.
};

struct RecordLockOperateParam
{
    std::list<RecordLockItem> listLockItems; ///< Never empty, not even for an operation by file.
    int32_t iLockType = 1;
    int32_t iOperation = 0; ///< A `RecordLockOperation`.
    std::string strRefId;
    std::string strLongText;
    std::string strShortText;
    /// Sent with a lock by time, at most 127 bytes (whole characters). The other texts are only echoed.
    std::string strRemark;
    std::list<RecordLockFileItem> listLockFiles; ///< With any, a lock or unlock works by file.
};

class IRecordLockObserver
{
public:
    struct Param
    {
        int32_t iObjectHandle = 0;
        int32_t iKind = RecordLockKind::OwnResult;
        int32_t iResult = 0;      ///< `OwnResult` only.
        std::string strChannelId; ///< Results of unlocks only.
        uint32_t iQueryId = 0;    ///< `QueryAnswer` only: the query's number.
        int32_t iOperation = RecordLockOperation::Query;
        RecordLockInfo struLockInfo; ///< The lock concerned; none for a `QueryAnswer`.
        int32_t iSdkHandle = 0;
    };

    virtual void Notify(const Param& struParam) = 0;

protected:
    ~IRecordLockObserver() = default;
};

/// Locks, unlocks and finds locks. Any thread may call it, but no call may begin while or after it is destroyed; one
/// that is running then ends safely. Locking and querying need the host's user manager and group manager.
///
/// The cache holds the answers to queries, and follows the platform's pushes about the channels and locks that are in
/// it. A lock that spans several pages is on each, and a push about it is notified once. The results of the object's
/// own operations do not change the cache.
class IRecordLock
{
public:
    /// Not for the host: give the object back to the resource manager.
    virtual ~IRecordLock() = default;

    /// The id in this object's notifications.
    virtual int32_t GetObjectId() = 0;

    /// Gives 0 when `OwnResult` notifications follow, which no later query prevents. Gives -1 when none does: an
    /// unknown operation, no lock item, or a lock without a group manager or with only unnamed files.
    ///
    /// - `Lock`: the first lock item's range, or each named file, on the first lock item's channel. One result each.
    /// - `Unlock`: every lock item by its id, or each file on its own channel. One result each: -1 for an id that is no
    ///   decimal number and for a file without a name, `NoChannel` for a file without a channel.
    /// - `ForceUnlock`: one result for the first lock item, always `ForceRefused`, its times as decimal seconds.
    ///
    /// A lock by time is held to the times a recording can have (RecordFile.h). One whose begin is after its end, or
    /// one that lies wholly outside those times, as [-100, -50], is not asked of the platform: its `OwnResult` is
    /// `Refused`. A range that overlaps those times is held to them and asked.
    ///
    /// A destroy of the object drops the operations that are still queued, and nothing is notified: wait for the
    /// `OwnResult` of a change that matters before destroying.
    virtual int32_t OperateRecordLock(const RecordLockOperateParam& struParam) = 0;

    /// Asks for a channel's locks and gives the query's number, from 1. Earlier queries are no longer answered.
    /// A `QueryAnswer` follows, except without a group manager, or for a page that overlaps the cached range.
    ///
    /// A page before or after the cached range extends it. Beyond seven days, the range's other end follows by a day.
    /// A range counts as cached from the moment it is asked for, so wait for its answer before the next page: once
    /// superseded, it can only be had from a query that begins a new cache.
    ///
    /// The range is held to the times a recording can have (RecordFile.h). One whose begin is after its end, neither
    /// being `OpenTime`, is not asked of the platform: its page is answered as failed, with `LockQueryFailed`. One
    /// that lies wholly outside those times is not asked either: its page is answered with `NoLock`. They are judged in
    /// that order: `OpenTime` at either end first, then a reversed range, then one outside. A moment [t, t] is a range
    /// like any other: it finds the locks that hold t, and outside those times, as [INT64_MAX, INT64_MAX], `NoLock`.
    virtual uint32_t QueryRecordLocks(const RecordLockQueryParam& struParam) = 0;

    /// Copies the first cached lock with that id. False when there is none, and for null.
    virtual bool GetRecordLockInfo(int32_t iLockId, RecordLockInfo* pLockInfo) = 0;

    /// With an empty channel id, copies the whole cache. Otherwise appends the channel's pages and, if there are any,
    /// copies the lock type, the range and `bOpenEnded`. Always true; for null it writes nothing.
    virtual bool GetRecordLockGroups(RecordLockGroupSet* pGroupSet, const std::string& strChannelId) = 0;

    /// A flag that is kept for the host, 0 at first. Setting it gives true.
    virtual bool SetRecordLockOption(uint8_t bOption) = 0;
    virtual void GetRecordLockOption(uint8_t* pOption) = 0;

    /// The observer is borrowed until it is unregistered or this object is destroyed. False for null.
    virtual bool RegisterObserver(IRecordLockObserver* pObserver) = 0;
    /// Gives true, also for an observer that is not registered.
    virtual bool UnRegisterObserver(IRecordLockObserver* pObserver) = 0;
};

} // namespace Kelvane
