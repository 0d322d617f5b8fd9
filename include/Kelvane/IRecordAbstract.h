#pragma once

#include <Kelvane/ResultCode.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Kelvane
{

/// The times go to the analysis library held to those a recording can have (RecordFile.h), and its times come back as
/// they stand: none is converted.
struct RecordAbstractQueryParam
{
    std::string strChannelId;
    int64_t tBeginTime = 0;
    int64_t tEndTime = 0;
};

/// A stretch of time that the synopsis analysis covers.
struct AbstractTimeSec
{
    int64_t tBeginTime = 0;
    int64_t tEndTime = 0;
};

struct AbstractChannelTimeSecs
{
    std::string strChannelId;
    uint32_t iCount = 0;
    int32_t iResult = ResultCode::NotQueried; ///< `Ok`, `NoTimeSec` or `TimeSecQueryFailed` once answered.
    std::vector<AbstractTimeSec> vecTimeSecs; ///< Sorted by `tBeginTime`; at most 5000.
};

/// One summary. What its values mean is the analysis library's affair.
struct AbstractSummaryInfo
{
    int64_t nValue1 = 0;
    int64_t nValue2 = 0;
    int32_t iCount = 0; ///< The size of `vecValues`.
    std::vector<int64_t> vecValues;
};

struct AbstractChannelSummary
{
    std::string strChannelId;
    uint32_t iCount = 0;
    int32_t iResult = ResultCode::NotQueried;         ///< `Ok`, `NoSummary` or `SummaryQueryFailed` once answered.
    std::vector<AbstractSummaryInfo> vecSummaryInfos; ///< Sorted by `nValue1`.
};

/// The answers to the latest query of one kind.
template <class TChannel>
struct AbstractCache
{
    int32_t iCount = 0;     ///< The channels that have answered.
    int64_t tBeginTime = 0; ///< The range of the query.
    int64_t tEndTime = 0;
    std::vector<TChannel> vecChannels;
};

using AbstractTimeSecCache = AbstractCache<AbstractChannelTimeSecs>;
using AbstractSummaryCache = AbstractCache<AbstractChannelSummary>;

namespace AbstractKind
{
constexpr int32_t TimeSec = 0;
constexpr int32_t SummaryInfo = 1;
} // namespace AbstractKind

class IRecordAbstractObserver
{
public:
    struct Param
    {
        int32_t iObjectHandle = 0;
        int32_t iKind = AbstractKind::TimeSec;
        int32_t iResult = ResultCode::Ok; ///< That of the channel's entry, which can be read by now.
        std::string strChannelId;
        uint32_t iSequence = 0; ///< What the query returned.
    };

    virtual void Notify(const Param& struParam) = 0;

protected:
    ~IRecordAbstractObserver() = default;
};

/// Video synopsis: which times of a channel were analysed, and the summaries that came of it.
///
/// The two kinds of query are independent, and each is numbered from 1. A query empties the cache of its kind and
/// replaces the one before it, which is not answered any more. Any thread may call it, but no call may begin while or
/// after it is destroyed; one that is running then ends safely.
class IRecordAbstract
{
public:
    /// Not for the host: give the object back to the resource manager.
    virtual ~IRecordAbstract() = default;
    /// The id in this object's notifications.
    virtual int32_t GetObjectId() = 0;

    /// Gives the query's number. `AbstractKind::TimeSec` follows, also when the query fails. The times are held to
    /// those a recording can have (RecordFile.h); a range whose begin is after its end is not asked of the library and
    /// is answered as a failed query.
    virtual uint32_t QueryTimeSec(const RecordAbstractQueryParam& struParam) = 0;
    /// With an empty id, replaces `struOut` by the whole cache. Otherwise appends that channel's entry to it, and sets
    /// its range and a count of 1; when the channel has not answered, gives false and leaves `struOut` alone.
    virtual bool GetTimeSec(AbstractTimeSecCache& struOut, const std::string& strChannelId) = 0;

    /// Gives the query's number. `AbstractKind::SummaryInfo` follows, also when the query fails. Its range is held and
    /// refused as that of `QueryTimeSec`.
    virtual uint32_t QuerySummaryInfo(const RecordAbstractQueryParam& struParam) = 0;
    /// Like `GetTimeSec`.
    virtual bool GetSummaryInfo(AbstractSummaryCache& struOut, const std::string& strChannelId) = 0;

    /// The observer is borrowed until it is unregistered or this object is destroyed. False for null.
    virtual bool RegisterObserver(IRecordAbstractObserver* pObserver) = 0;
    /// Gives true, also for an observer that is not registered.
    virtual bool UnRegisterObserver(IRecordAbstractObserver* pObserver) = 0;
};

} // namespace Kelvane
