#pragma once

// The login-state messages that tell of tags saved or deleted elsewhere.

#include <cstddef>
#include <cstdint>

namespace Brennic
{

namespace TagMessage
{
constexpr int32_t Saved = 242;   ///< With a `TagSavedPayload`.
constexpr int32_t Deleted = 243; ///< With a `TagsDeletedPayload`.
} // namespace TagMessage

struct TagSavedPayload
{
    int32_t iTagId;
    uint8_t byPadding1[4];
    int64_t tTagTime;
    uint32_t iText1; ///< What a query's row gives as a decimal text.
    uint8_t byPadding2[4];
    int64_t iValue1;
    int32_t iValue4;
    char szChannelId[64];
    char szText2[64];
    char szText3[256];
    char szText4[1280];
    char szText5[256];
    uint8_t byPadding3[4];
};
static_assert(sizeof(TagSavedPayload) == 1960);
static_assert(offsetof(TagSavedPayload, iTagId) == 0);
static_assert(offsetof(TagSavedPayload, tTagTime) == 8);
static_assert(offsetof(TagSavedPayload, iText1) == 16);
static_assert(offsetof(TagSavedPayload, iValue1) == 24);
static_assert(offsetof(TagSavedPayload, iValue4) == 32);
static_assert(offsetof(TagSavedPayload, szChannelId) == 36);
static_assert(offsetof(TagSavedPayload, szText2) == 100);
static_assert(offsetof(TagSavedPayload, szText3) == 164);
static_assert(offsetof(TagSavedPayload, szText4) == 420);
static_assert(offsetof(TagSavedPayload, szText5) == 1700);

struct TagsDeletedPayload
{
    int32_t iCount;
    uint8_t byPadding[4];
    const int32_t* pTagIds;
};
static_assert(sizeof(TagsDeletedPayload) == 16);
static_assert(offsetof(TagsDeletedPayload, iCount) == 0);
static_assert(offsetof(TagsDeletedPayload, pTagIds) == 8);

} // namespace Brennic
