#pragma once

// The records that describe a stream to the platform. Playbacks and snapshots both use them.

#include <ZORVA/Base.h>

#include <cstddef>
#include <cstdint>

using ZORVA_FrameInfoCallback = void (*)(int64_t, uint16_t iValue1, uint16_t iValue2, uint16_t iValue3,
                                         uint32_t iValue4, uint32_t iValue5, int64_t, int64_t, int64_t, void* pUser);
using ZORVA_DeviceStateCallback = void (*)(void* pUser, uint32_t iValue);
using ZORVA_MediaEventCallback = void (*)(int32_t iEventType, int32_t iParam, int32_t iMediaSessionId, void* pUser);
using ZORVA_LocalEventCallback = void (*)(int32_t iEventType, int32_t iMediaSessionId, int64_t nParam, void* pUser);
using ZORVA_IvsDataCallback = void (*)(const uint8_t* pData, int32_t iType, int32_t iLength, int32_t iValue, int64_t,
                                       void* pUser);
using ZORVA_FrameUserDataCallback = void (*)(int32_t iValue1, int32_t iValue2, int32_t iValue3, uint8_t iValue4,
                                             void* pUser);
/// A function whose arguments are a matter between the platform and whoever supplies it.
using ZORVA_OpaqueCallback = void (*)();

/// The head of every start record: each callback with its user pointer.
struct PlaybackCallbacks
{
    uint8_t byReserved1[16];
    ZORVA_FrameInfoCallback pfnFrameInfo;
    void* pFrameInfoUser;
    ZORVA_OpaqueCallback pfnSpare;
    void* pSpareUser;
    uint8_t byReserved2[32];
    ZORVA_DeviceStateCallback pfnDeviceState;
    void* pDeviceStateUser;
    uint8_t byReserved3[32];
    ZORVA_MediaEventCallback pfnMediaEvent;
    void* pMediaEventUser;
    uint8_t byReserved4[16];
    ZORVA_LocalEventCallback pfnLocalEvent;
    void* pLocalEventUser;
    ZORVA_IvsDataCallback pfnIvsData;
    void* pIvsDataUser;
    ZORVA_OpaqueCallback pfnMedia;
    void* pMediaUser;
    uint8_t byReserved5[16];
    ZORVA_FrameUserDataCallback pfnFrameUserData;
    void* pFrameUserDataUser;
    uint8_t byReserved6[152];
};
static_assert(sizeof(PlaybackCallbacks) == 392);
static_assert(offsetof(PlaybackCallbacks, pfnFrameInfo) == 16);
static_assert(offsetof(PlaybackCallbacks, pFrameInfoUser) == 24);
static_assert(offsetof(PlaybackCallbacks, pfnSpare) == 32);
static_assert(offsetof(PlaybackCallbacks, pSpareUser) == 40);
static_assert(offsetof(PlaybackCallbacks, pfnDeviceState) == 80);
static_assert(offsetof(PlaybackCallbacks, pDeviceStateUser) == 88);
static_assert(offsetof(PlaybackCallbacks, pfnMediaEvent) == 128);
static_assert(offsetof(PlaybackCallbacks, pMediaEventUser) == 136);
static_assert(offsetof(PlaybackCallbacks, pfnLocalEvent) == 160);
static_assert(offsetof(PlaybackCallbacks, pLocalEventUser) == 168);
static_assert(offsetof(PlaybackCallbacks, pfnIvsData) == 176);
static_assert(offsetof(PlaybackCallbacks, pIvsDataUser) == 184);
static_assert(offsetof(PlaybackCallbacks, pfnMedia) == 192);
static_assert(offsetof(PlaybackCallbacks, pMediaUser) == 200);
static_assert(offsetof(PlaybackCallbacks, pfnFrameUserData) == 224);
static_assert(offsetof(PlaybackCallbacks, pFrameUserDataUser) == 232);

/// A stream by time.
struct PlaybackByTimeStartRecord
{
    PlaybackCallbacks struCallbacks;
    uint64_t nDisplayValue;
    int32_t iBackPlay;
    int32_t iDecodeMode;
    uint8_t bStartFlag;
    uint8_t bStartOptionFlag;
    uint8_t bPassThroughFlag;
    uint8_t byReserved1[112];
    char szChannelId[64];
    char szDeviceId[56];
    uint8_t byReserved2[5];
    int64_t tBeginTime; ///< These three are timeline seconds in a direct start.
    int64_t tPlayTime;
    int64_t tEndTime;
    uint8_t bHasUtcTimes; ///< Whether the next three are filled.
    uint8_t byReserved3[7];
    int64_t tUtcBeginTime;
    int64_t tUtcPlayTime;
    int64_t tUtcEndTime;
    char szFileName[64];
    int64_t nFileKey;
    int32_t iRecordSource;
    int32_t iStreamType;
    int32_t iRecordType;
    uint32_t iStartOption1;
    uint32_t iStartOption2;
    uint8_t bDirect; ///< Straight to the device, which the next six describe.
    uint8_t byReserved4[7];
    char szDeviceIp[64];
    int32_t iDevicePort;
    char szUser[256];
    char szPassword[128];
    int32_t iChannelNumber;
    uint8_t bLoginTypeFlag;
    uint8_t byReserved5[1443];
    int32_t iStreamTimeout; ///< Seconds.
    uint8_t byReserved6[3402];
    uint8_t bPrivacyRecover;
    uint8_t byReserved7[13];
    int32_t iPlaybackMark; ///< 1 in the start of a playback.
    uint8_t byReserved8[24];
};
static_assert(sizeof(PlaybackByTimeStartRecord) == 6152);
static_assert(offsetof(PlaybackByTimeStartRecord, struCallbacks) == 0);
static_assert(offsetof(PlaybackByTimeStartRecord, nDisplayValue) == 392);
static_assert(offsetof(PlaybackByTimeStartRecord, iBackPlay) == 400);
static_assert(offsetof(PlaybackByTimeStartRecord, iDecodeMode) == 404);
static_assert(offsetof(PlaybackByTimeStartRecord, bStartFlag) == 408);
static_assert(offsetof(PlaybackByTimeStartRecord, bStartOptionFlag) == 409);
static_assert(offsetof(PlaybackByTimeStartRecord, bPassThroughFlag) == 410);
static_assert(offsetof(PlaybackByTimeStartRecord, szChannelId) == 523);
static_assert(offsetof(PlaybackByTimeStartRecord, szDeviceId) == 587);
static_assert(offsetof(PlaybackByTimeStartRecord, tBeginTime) == 648);
static_assert(offsetof(PlaybackByTimeStartRecord, tPlayTime) == 656);
static_assert(offsetof(PlaybackByTimeStartRecord, tEndTime) == 664);
static_assert(offsetof(PlaybackByTimeStartRecord, bHasUtcTimes) == 672);
static_assert(offsetof(PlaybackByTimeStartRecord, tUtcBeginTime) == 680);
static_assert(offsetof(PlaybackByTimeStartRecord, tUtcPlayTime) == 688);
static_assert(offsetof(PlaybackByTimeStartRecord, tUtcEndTime) == 696);
static_assert(offsetof(PlaybackByTimeStartRecord, szFileName) == 704);
static_assert(offsetof(PlaybackByTimeStartRecord, nFileKey) == 768);
static_assert(offsetof(PlaybackByTimeStartRecord, iRecordSource) == 776);
static_assert(offsetof(PlaybackByTimeStartRecord, iStreamType) == 780);
static_assert(offsetof(PlaybackByTimeStartRecord, iRecordType) == 784);
static_assert(offsetof(PlaybackByTimeStartRecord, iStartOption1) == 788);
static_assert(offsetof(PlaybackByTimeStartRecord, iStartOption2) == 792);
static_assert(offsetof(PlaybackByTimeStartRecord, bDirect) == 796);
static_assert(offsetof(PlaybackByTimeStartRecord, szDeviceIp) == 804);
static_assert(offsetof(PlaybackByTimeStartRecord, iDevicePort) == 868);
static_assert(offsetof(PlaybackByTimeStartRecord, szUser) == 872);
static_assert(offsetof(PlaybackByTimeStartRecord, szPassword) == 1128);
static_assert(offsetof(PlaybackByTimeStartRecord, iChannelNumber) == 1256);
static_assert(offsetof(PlaybackByTimeStartRecord, bLoginTypeFlag) == 1260);
static_assert(offsetof(PlaybackByTimeStartRecord, iStreamTimeout) == 2704);
static_assert(offsetof(PlaybackByTimeStartRecord, bPrivacyRecover) == 6110);
static_assert(offsetof(PlaybackByTimeStartRecord, iPlaybackMark) == 6124);

/// A stream of one record file.
struct PlaybackByFileStartRecord
{
    PlaybackCallbacks struCallbacks;
    uint64_t nDisplayValue;
    int32_t iBackPlay;
    int32_t iDecodeMode;
    char szChannelId[64];
    uint8_t byReserved1[56];
    char szDeviceId[56];
    int64_t tBeginTime;
    int64_t tEndTime;
    uint8_t byReserved2[4];
    int32_t iRecordSource;
    char szFileName[64];
    int64_t nFileKey; ///< A snapshot fills only the lower half.
    char szTimeText[64];
    char szText1[256];
    uint8_t byReserved3[1076];
    uint8_t bStartFlag;
    uint8_t bStartOptionFlag;
    uint8_t byReserved4[2];
    uint32_t iStartOption1;
    uint32_t iStartOption2;
    uint8_t byReserved5[260];
    uint8_t bPrivacyRecover;
    uint8_t byReserved6[3];
    int64_t nSnapshotValue;
    uint8_t byReserved7[4];
    int32_t iPlaybackMark;  ///< 1 in the start of a playback.
    int32_t iStreamTimeout; ///< Seconds.
    uint8_t byReserved8[4];
};
static_assert(sizeof(PlaybackByFileStartRecord) == 2376);
static_assert(offsetof(PlaybackByFileStartRecord, struCallbacks) == 0);
static_assert(offsetof(PlaybackByFileStartRecord, nDisplayValue) == 392);
static_assert(offsetof(PlaybackByFileStartRecord, iBackPlay) == 400);
static_assert(offsetof(PlaybackByFileStartRecord, iDecodeMode) == 404);
static_assert(offsetof(PlaybackByFileStartRecord, szChannelId) == 408);
static_assert(offsetof(PlaybackByFileStartRecord, szDeviceId) == 528);
static_assert(offsetof(PlaybackByFileStartRecord, tBeginTime) == 584);
static_assert(offsetof(PlaybackByFileStartRecord, tEndTime) == 592);
static_assert(offsetof(PlaybackByFileStartRecord, iRecordSource) == 604);
static_assert(offsetof(PlaybackByFileStartRecord, szFileName) == 608);
static_assert(offsetof(PlaybackByFileStartRecord, nFileKey) == 672);
static_assert(offsetof(PlaybackByFileStartRecord, szTimeText) == 680);
static_assert(offsetof(PlaybackByFileStartRecord, szText1) == 744);
static_assert(offsetof(PlaybackByFileStartRecord, bStartFlag) == 2076);
static_assert(offsetof(PlaybackByFileStartRecord, bStartOptionFlag) == 2077);
static_assert(offsetof(PlaybackByFileStartRecord, iStartOption1) == 2080);
static_assert(offsetof(PlaybackByFileStartRecord, iStartOption2) == 2084);
static_assert(offsetof(PlaybackByFileStartRecord, bPrivacyRecover) == 2348);
static_assert(offsetof(PlaybackByFileStartRecord, nSnapshotValue) == 2352);
static_assert(offsetof(PlaybackByFileStartRecord, iPlaybackMark) == 2364);
static_assert(offsetof(PlaybackByFileStartRecord, iStreamTimeout) == 2368);
