#pragma once

// What it takes to get at a recording: a channel's functions, a way to its device, and the key of an encrypted file.

#include <ZORVA/Base.h>

#include <cstddef>
#include <cstdint>

/// The functions that are asked about, and in the answer those of them that the channel has.
struct ChannelFunctionList
{
    int32_t iCount;
    uint8_t byReserved[4];
    const int32_t* pFunctionIds;
};
static_assert(sizeof(ChannelFunctionList) == 16);
static_assert(offsetof(ChannelFunctionList, iCount) == 0);
static_assert(offsetof(ChannelFunctionList, pFunctionIds) == 8);

/// The collector's type for a `ChannelFunctionList`.
constexpr int32_t ZORVA_CHANNEL_FUNCTION_LIST = 115;

using P2PMappingKey = char[56];

struct P2PMappingRequest
{
    int32_t iPort;
    uint8_t byReserved[8];
    char szDeviceId[128];
    P2PMappingKey szMappingKey;
    char szDeviceIp[64];
    char szUser[64];
    char szPassword[128];
};
static_assert(sizeof(P2PMappingRequest) == 452);
static_assert(offsetof(P2PMappingRequest, iPort) == 0);
static_assert(offsetof(P2PMappingRequest, szDeviceId) == 12);
static_assert(offsetof(P2PMappingRequest, szMappingKey) == 140);
static_assert(offsetof(P2PMappingRequest, szDeviceIp) == 196);
static_assert(offsetof(P2PMappingRequest, szUser) == 260);
static_assert(offsetof(P2PMappingRequest, szPassword) == 324);

struct P2PMappingAnswer
{
    uint8_t byReserved1[124];
    int32_t iLocalPort;
    uint8_t byReserved2[24];
};
static_assert(sizeof(P2PMappingAnswer) == 152);
static_assert(offsetof(P2PMappingAnswer, iLocalPort) == 124);

extern "C"
{
int32_t ZORVA_GetChannelFunctions(int32_t iSdkHandle, const char* szChannelId, const ChannelFunctionList* pAsked,
                                  ZORVA_Collector pfnCollect, void* pUser);

/// Opens a local port that leads to a device, until the mapping is deleted.
int32_t ZORVA_AddP2PP2Mapping(int32_t iSdkHandle, const P2PMappingRequest* pRequest, P2PMappingAnswer* pAnswer);
int32_t ZORVA_DelP2PMapping(int32_t iSdkHandle, const char* szMappingKey);

/// The key is available when the result is 0 and the text is not empty.
int32_t ZORVA_GetSecurityKey(int32_t iSdkHandle, const char* szKeyId, int32_t iKeySize, char* szKey);
}
