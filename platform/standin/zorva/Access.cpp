// Every channel has every function, every device can be mapped, and every key exists.

#include <StandIn/Platform.h>
#include <StandIn/Streams.h>
#include <ZORVA/Access.h>
#include <norv/NStr.h>

using namespace StandIn;

namespace
{

CMappings& Mappings()
{
    return CPlatform::Current().Service<CMappings>();
}

} // namespace

int32_t ZORVA_GetChannelFunctions(int32_t iSdkHandle, const char* szChannelId, const ChannelFunctionList* pAsked,
                                  ZORVA_Collector pfnCollect, void* pUser)
{
    const auto answer = [&]
    {
        pfnCollect(ZORVA_CHANNEL_FUNCTION_LIST, pAsked, 0, pUser);
        return ZORVA_OK;
    };
    return CPlatform::Serve(__func__, answer, iSdkHandle, szChannelId, pAsked, pfnCollect, pUser);
}

int32_t ZORVA_AddP2PP2Mapping(int32_t iSdkHandle, const P2PMappingRequest* pRequest, P2PMappingAnswer* pAnswer)
{
    const auto add = [&]
    {
        Mappings().With([&](auto& setKeys) { setKeys.insert(pRequest->szMappingKey); });
        pAnswer->iLocalPort = CMappings::LocalPort;
        return ZORVA_OK;
    };
    return CPlatform::Serve(__func__, add, iSdkHandle, pRequest, pAnswer);
}

int32_t ZORVA_DelP2PMapping(int32_t iSdkHandle, const char* szMappingKey)
{
    const auto erase = [&](auto& setKeys)
    { return setKeys.erase(szMappingKey) != 0 ? ZORVA_OK : PlatformError::NotFound; };
    return CPlatform::Serve(
        __func__, [&] { return Mappings().With(erase); }, iSdkHandle, szMappingKey);
}

int32_t ZORVA_GetSecurityKey(int32_t iSdkHandle, const char* szKeyId, int32_t iKeySize, char* szKey)
{
    const auto answer = [&]
    {
        norv::NStr::sprintf_x(szKey, static_cast<size_t>(iKeySize), "key-of-%s", szKeyId);
        return ZORVA_OK;
    };
    return CPlatform::Serve(__func__, answer, iSdkHandle, szKeyId, iKeySize, szKey);
}
