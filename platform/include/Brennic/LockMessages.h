#pragma once

// The login-state messages that tell of locks made or removed elsewhere.

#include <cstddef>
#include <cstdint>

namespace Brennic
{

namespace LockMessage
{
constexpr int32_t Made = 240;    ///< With a `LockMadePayload`.
constexpr int32_t Removed = 241; ///< With a `LocksRemovedPayload`.
} // namespace LockMessage

/// A lock id in decimal.
using LockIdText = char[24];

/// The times are UTC seconds in decimal.
struct LockMadePayload
{
    int32_t iLockType;
    int32_t iRefId;
    char szChannelId[64];
    char szBeginTime[20];
    char szEndTime[20];
    char szStampTime[20];
    char szShortText[64];
    char szLongText[512];
    char szRemark[256];
    LockIdText szLockId;
};
static_assert(sizeof(LockMadePayload) == 988);
static_assert(offsetof(LockMadePayload, iLockType) == 0);
static_assert(offsetof(LockMadePayload, iRefId) == 4);
static_assert(offsetof(LockMadePayload, szChannelId) == 8);
static_assert(offsetof(LockMadePayload, szBeginTime) == 72);
static_assert(offsetof(LockMadePayload, szEndTime) == 92);
static_assert(offsetof(LockMadePayload, szStampTime) == 112);
static_assert(offsetof(LockMadePayload, szShortText) == 132);
static_assert(offsetof(LockMadePayload, szLongText) == 196);
static_assert(offsetof(LockMadePayload, szRemark) == 708);
static_assert(offsetof(LockMadePayload, szLockId) == 964);

struct LocksRemovedPayload
{
    int32_t iCount;
    uint8_t byPadding[4];
    const LockIdText* pLockIds;
};
static_assert(sizeof(LocksRemovedPayload) == 16);
static_assert(offsetof(LocksRemovedPayload, iCount) == 0);
static_assert(offsetof(LocksRemovedPayload, pLockIds) == 8);

} // namespace Brennic
