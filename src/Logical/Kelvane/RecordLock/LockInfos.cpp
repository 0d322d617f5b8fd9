#include "RecordLock/LockInfos.h"

#include "Frame/HostTime.h"
#include "Frame/Text.h"

#include <stdexcept>

namespace Kelvane
{
namespace
{

struct UtcTimes
{
    int64_t tBegin;
    int64_t tEnd;
    int64_t tStamp;
};

std::optional<UtcTimes> ReadTimes(const Brennic::LockMadePayload& struPayload)
{
    try
    {
        return UtcTimes{std::stoll(ReadText(struPayload.szBeginTime)), std::stoll(ReadText(struPayload.szEndTime)),
                        std::stoll(ReadText(struPayload.szStampTime))};
    }
    catch (const std::logic_error&) // No number, or one out of range.
    {
        return std::nullopt;
    }
}

/// What a query's row and a push have in common.
template <class TRecord>
RecordLockInfo ReadPlatformLock(const TRecord& struRecord, const UtcTimes& struTimes,
                                const Dorvik::Device_Info& struDevice)
{
    RecordLockInfo struInfo;
    struInfo.iLockType = static_cast<int32_t>(struRecord.iLockType);
    struInfo.strChannelId = ReadText(struRecord.szChannelId);
    struInfo.tBeginTime = ToTimeline(struTimes.tBegin, struDevice);
    struInfo.strBeginTime = TimeText(struInfo.tBeginTime);
    struInfo.strEndTime = TimeText(ToTimeline(struTimes.tEnd, struDevice));
    struInfo.strStampTime = TimeText(ToTimeline(struTimes.tStamp, struDevice));
    struInfo.strShortText = ReadText(struRecord.szShortText);
    struInfo.strLongText = ReadText(struRecord.szLongText);
    struInfo.strRemark = ReadText(struRecord.szRemark);
    return struInfo;
}

/// What the results of a lock and of an unlock both hand back.
template <class TRequest>
RecordLockInfo EchoRequest(const TRequest& struReq)
{
    RecordLockInfo struInfo;
    struInfo.iLockType = static_cast<int32_t>(struReq.iLockType);
    struInfo.strRefId = struReq.strRefId;
    struInfo.strShortText = struReq.strShortText;
    struInfo.strRemark = struReq.strRemark;
    struInfo.strFileName = struReq.strFileName;
    return struInfo;
}

} // namespace

RecordLockInfo MakeLockInfo(const LockRow& struRow, const Dorvik::Device_Info& struDevice)
{
    RecordLockInfo struInfo =
        ReadPlatformLock(struRow, {struRow.tBeginTime, struRow.tEndTime, struRow.tStampTime}, struDevice);
    struInfo.strRefId = ReadText(struRow.szRefId);
    struInfo.strLockId = std::to_string(struRow.iLockId);
    struInfo.strFileName = ReadText(struRow.szFileName);
    return struInfo;
}

std::optional<RecordLockInfo> MakeLockInfo(const Brennic::LockMadePayload& struPayload,
                                           const Dorvik::Device_Info& struDevice)
{
    const std::optional<UtcTimes> struTimes = ReadTimes(struPayload);
    if (!struTimes)
    {
        return std::nullopt;
    }
    RecordLockInfo struInfo = ReadPlatformLock(struPayload, *struTimes, struDevice);
    struInfo.strRefId = std::to_string(struPayload.iRefId);
    struInfo.strLockId = ReadText(struPayload.szLockId);
    return struInfo;
}

RecordLockInfo MakeLockInfo(const RecordLockRecordReq& struReq, const RecordLockResult& struResult)
{
    RecordLockInfo struInfo = EchoRequest(struReq);
    struInfo.strChannelId = struReq.strChannelId;
    struInfo.tBeginTime = struReq.tBeginTime;
    struInfo.strBeginTime = TimeText(struReq.tBeginTime);
    struInfo.strEndTime = TimeText(struReq.tEndTime);
    struInfo.strStampTime = struReq.strStampTime;
    struInfo.strLongText = struReq.strLongText;
    struInfo.strLockId = struResult.strLockId;
    struInfo.strFileLockId = struResult.strFileLockId;
    return struInfo;
}

RecordLockInfo MakeLockInfo(const RecordUnlockRecordReq& struReq, const RecordUnlockItem& struItem)
{
    RecordLockInfo struInfo = EchoRequest(struReq);
    struInfo.strChannelId = struItem.strChannelId;
    struInfo.strBeginTime = struItem.strBeginTime;
    struInfo.strEndTime = struItem.strEndTime;
    struInfo.strLockId = struItem.strLockId;
    return struInfo;
}

RecordLockInfo MakeLockInfo(const RecordForceUnlockRequestReq& struReq)
{
    RecordLockInfo struInfo;
    struInfo.iLockType = struReq.iLockType;
    struInfo.strChannelId = struReq.strChannelId;
    struInfo.strBeginTime = struReq.strBeginTime;
    struInfo.strEndTime = struReq.strEndTime;
    struInfo.strRemark = struReq.strRemark;
    return struInfo;
}

} // namespace Kelvane
