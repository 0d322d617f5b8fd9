#pragma once

// The login-state messages that concern playbacks. One whose meaning only the platform knows is named for its number.

#include <cstddef>
#include <cstdint>

namespace Brennic
{

/// All but `RightsChanged` have a `PlaybackPush` as their payload.
namespace PlaybackPushType
{
constexpr int32_t RightsChanged = 67;
constexpr int32_t Push107 = 107;
constexpr int32_t Push108 = 108;
constexpr int32_t OnceNotify = 110;
constexpr int32_t Push111 = 111;
constexpr int32_t Push112 = 112;
constexpr int32_t RenderOver = 163;
constexpr int32_t Push164 = 164;
constexpr int32_t Push206 = 206;
constexpr int32_t Push336 = 336;
constexpr int32_t Push337 = 337;
constexpr int32_t Offline = 338;
} // namespace PlaybackPushType

struct PlaybackPush
{
    int32_t iMediaSessionId;
    uint8_t byReserved1[4];
    const void* pData; ///< The block of the types that have one; may be null.
    int32_t iValue;
    uint8_t byReserved2[4];
};
static_assert(sizeof(PlaybackPush) == 24);
static_assert(offsetof(PlaybackPush, iMediaSessionId) == 0);
static_assert(offsetof(PlaybackPush, pData) == 8);
static_assert(offsetof(PlaybackPush, iValue) == 16);

struct Push107Block
{
    int32_t iValue1;
    int32_t iValue2;
};
static_assert(sizeof(Push107Block) == 8);
static_assert(offsetof(Push107Block, iValue2) == 4);

/// The head of a block of any length.
struct Push108Block
{
    uint8_t byReserved[16];
    int32_t iLength; ///< Bytes, this head included.
    int32_t iValue1;
    int32_t iValue2;
    int32_t iValue3;
    int32_t iValue4;
};
static_assert(sizeof(Push108Block) == 36);
static_assert(offsetof(Push108Block, iLength) == 16);
static_assert(offsetof(Push108Block, iValue1) == 20);
static_assert(offsetof(Push108Block, iValue2) == 24);
static_assert(offsetof(Push108Block, iValue3) == 28);
static_assert(offsetof(Push108Block, iValue4) == 32);

struct Push111Block
{
    int32_t iValue1;
    uint8_t byReserved[4];
    int64_t tBeginTime;
    int64_t tEndTime;
    char szText[1028];
    int32_t iValue2;
};
static_assert(sizeof(Push111Block) == 1056);
static_assert(offsetof(Push111Block, tBeginTime) == 8);
static_assert(offsetof(Push111Block, tEndTime) == 16);
static_assert(offsetof(Push111Block, szText) == 24);
static_assert(offsetof(Push111Block, iValue2) == 1052);

} // namespace Brennic
