#pragma once

// Locks, which keep recordings from being overwritten.

#include <ZORVA/Base.h>
#include <ZORVA/RowAnswer.h>

#include <cstddef>
#include <cstdint>

struct LockByTimeRecord
{
    char szChannelId[64];
    uint32_t iLockType;
    uint8_t byPadding[4];
    int64_t tBeginTime;
    int64_t tEndTime;
    char szRemark[128];
    uint8_t byReserved[256];
};
static_assert(sizeof(LockByTimeRecord) == 472);
static_assert(offsetof(LockByTimeRecord, szChannelId) == 0);
static_assert(offsetof(LockByTimeRecord, iLockType) == 64);
static_assert(offsetof(LockByTimeRecord, tBeginTime) == 72);
static_assert(offsetof(LockByTimeRecord, tEndTime) == 80);
static_assert(offsetof(LockByTimeRecord, szRemark) == 88);

struct LockByFileRecord
{
    char szChannelId[64];
    char szFileName[256];
    uint8_t byReserved[320];
};
static_assert(sizeof(LockByFileRecord) == 640);
static_assert(offsetof(LockByFileRecord, szChannelId) == 0);
static_assert(offsetof(LockByFileRecord, szFileName) == 64);

struct UnlockByFileRecord
{
    char szChannelId[64];
    char szFileName[256];
    uint8_t byReserved[321];
};
static_assert(sizeof(UnlockByFileRecord) == 641);
static_assert(offsetof(UnlockByFileRecord, szChannelId) == 0);
static_assert(offsetof(UnlockByFileRecord, szFileName) == 64);

struct LockQueryRecord
{
    uint8_t byReserved1[16];
    char szRefId[64];
    char szChannelId[64];
    int32_t iLockType;
    uint8_t byPadding[4];
    int64_t tBeginTime; ///< Both times 0: all time.
    int64_t tEndTime;
    char szRemark[128];
    uint8_t byReserved2[328];
};
static_assert(sizeof(LockQueryRecord) == 624);
static_assert(offsetof(LockQueryRecord, szRefId) == 16);
static_assert(offsetof(LockQueryRecord, szChannelId) == 80);
static_assert(offsetof(LockQueryRecord, iLockType) == 144);
static_assert(offsetof(LockQueryRecord, tBeginTime) == 152);
static_assert(offsetof(LockQueryRecord, tEndTime) == 160);
static_assert(offsetof(LockQueryRecord, szRemark) == 168);

struct LockRow
{
    int32_t iLockId;
    char szRefId[64];
    uint32_t iLockType;
    int64_t tStampTime;
    char szChannelId[64];
    char szShortText[64];
    char szLongText[256];
    int64_t tBeginTime;
    int64_t tEndTime;
    char szRemark[128];
    char szFileName[512];
};
static_assert(sizeof(LockRow) == 1120);
static_assert(offsetof(LockRow, iLockId) == 0);
static_assert(offsetof(LockRow, szRefId) == 4);
static_assert(offsetof(LockRow, iLockType) == 68);
static_assert(offsetof(LockRow, tStampTime) == 72);
static_assert(offsetof(LockRow, szChannelId) == 80);
static_assert(offsetof(LockRow, szShortText) == 144);
static_assert(offsetof(LockRow, szLongText) == 208);
static_assert(offsetof(LockRow, tBeginTime) == 464);
static_assert(offsetof(LockRow, tEndTime) == 472);
static_assert(offsetof(LockRow, szRemark) == 480);
static_assert(offsetof(LockRow, szFileName) == 608);

using LockQueryAnswer = RowAnswer<LockRow>;
static_assert(sizeof(LockQueryAnswer) == 72);
static_assert(offsetof(LockQueryAnswer, iCount) == 64);

extern "C"
{
int32_t ZORVA_LockRecord(int32_t iSdkHandle, const LockByTimeRecord* pRecord, int32_t* pLockId);
int32_t ZORVA_LockRecordFile(int32_t iSdkHandle, const LockByFileRecord* pRecord, int32_t* pLockId);
int32_t ZORVA_UnlockRecord(int32_t iSdkHandle, const int32_t* pLockIds, int32_t iCount);
int32_t ZORVA_UnlockRecordFile(int32_t iSdkHandle, const UnlockByFileRecord* pRecord, int32_t* pUnlockedCount);
int32_t ZORVA_QueryLockRecord(int32_t iSdkHandle, const LockQueryRecord* pRecord, LockQueryAnswer** ppAnswer);
}
