#pragma once

#include "Support/PluginTest.h"
#include "Support/Recorder.h"
#include "Support/SentRecord.h"

#include <Kelvane/IRecordLock.h>
#include <StandIn/Locks.h>
#include <ZORVA/RecordLock.h>

#include <tuple>

namespace Kelvane::Testing
{

constexpr int64_t Hour = 3600;
constexpr int64_t Day = 24 * Hour;
constexpr int64_t March5 = 1'709'596'800; ///< 2024-03-05 00:00:00.
constexpr char OtherChannelId[] = "dev1$1$0$4";

inline auto Fields(const RecordLockInfo& struLock)
{
    return std::make_tuple(struLock.iLockType, struLock.strRefId, struLock.strChannelId, struLock.strBeginTime,
                           struLock.tBeginTime, struLock.strEndTime, struLock.strStampTime, struLock.strShortText,
                           struLock.strLongText, struLock.strRemark, struLock.strLockId, struLock.strFileName,
                           struLock.strFileLockId, struLock.iSdkHandle);
}

class LockTest : public PluginTest
{
protected:
    using Param = IRecordLockObserver::Param;

    LockTest() { Recreate(); }

    void Recreate()
    {
        pLock = Create(&IPlaybackManagerEx::CreateRecordLock, &IPlaybackManagerEx::DestroyRecordLock, SdkHandle);
        pLock->RegisterObserver(&recorder);
    }

    uint32_t Query(int64_t tBegin, int64_t tEnd, uint8_t bPaging = 0, const char* szChannelId = ChannelId)
    {
        return pLock->QueryRecordLocks({szChannelId, "ref", 2, "why", tBegin, tEnd, bPaging});
    }

    /// Queries, lets the answer come and forgets its notification.
    void Load(int64_t tBegin, int64_t tEnd, uint8_t bPaging = 0, const char* szChannelId = ChannelId)
    {
        Query(tBegin, tEnd, bPaging, szChannelId);
        RunAll();
        recorder.Take();
    }

    RecordLockGroupSet Cache()
    {
        RecordLockGroupSet struCache;
        EXPECT_TRUE(pLock->GetRecordLockGroups(&struCache, ""));
        return struCache;
    }

    /// Runs all work, and expects it to end in exactly one notification with these values. Gives its lock.
    RecordLockInfo ExpectOne(int32_t iKind, int32_t iResult, const std::string& strChannelId, uint32_t iQueryId,
                             int32_t iOperation)
    {
        RunAll();
        const std::vector<Param> vecParams = recorder.Take();
        EXPECT_EQ(vecParams.size(), 1U);
        const Param& struParam = vecParams.at(0);
        EXPECT_THAT(struParam, testing::FieldsAre(pLock->GetObjectId(), iKind, iResult, strChannelId, iQueryId,
                                                  iOperation, testing::_, SdkHandle));
        return struParam.struLockInfo;
    }

    StandIn::CLocks& locks = platform.Service<StandIn::CLocks>();
    CRecorder<IRecordLockObserver> recorder;
    Feature<IRecordLock> pLock;
};

} // namespace Kelvane::Testing
