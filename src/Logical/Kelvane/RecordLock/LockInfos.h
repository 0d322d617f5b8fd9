#pragma once

// A lock as the host sees it, from each place that tells of one. The platform handle is the caller's to set.

#include "RecordLock/LockRequests.h"

#include <Brennic/LockMessages.h>
#include <Dorvik/DeviceInfo.h>
#include <ZORVA/RecordLock.h>

#include <optional>

namespace Kelvane
{

RecordLockInfo MakeLockInfo(const LockRow& struRow, const Dorvik::Device_Info& struDevice);
/// Nothing when one of the times cannot be read.
std::optional<RecordLockInfo> MakeLockInfo(const Brennic::LockMadePayload& struPayload,
                                           const Dorvik::Device_Info& struDevice);
RecordLockInfo MakeLockInfo(const RecordLockRecordReq& struReq, const RecordLockResult& struResult);
RecordLockInfo MakeLockInfo(const RecordUnlockRecordReq& struReq, const RecordUnlockItem& struItem);
RecordLockInfo MakeLockInfo(const RecordForceUnlockRequestReq& struReq);

} // namespace Kelvane
