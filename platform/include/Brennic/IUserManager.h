#pragma once

#include <VeskPluginAPI/IAbstractResourceManager.h>
#include <VeskPluginAPI/IObserver.h>

#include <boost/smart_ptr/shared_ptr.hpp>

#include <cstddef>
#include <cstdint>

namespace Brennic
{

/// A change of the login state, or a push from the platform. Valid during the notification only.
struct LoginStateMessage
{
    int32_t iType;
    uint8_t byReserved[132];
    const void* pPayload; ///< Depends on the type; may be null.
};
static_assert(sizeof(LoginStateMessage) == 144);
static_assert(offsetof(LoginStateMessage, iType) == 0);
static_assert(offsetof(LoginStateMessage, pPayload) == 136);

class ILoginManagerObserver : public VeskPluginAPI::IObserver
{
public:
    /// Called on a host thread.
    virtual void NotifyLoginState(const LoginStateMessage* pMessage) = 0;

protected:
    ~ILoginManagerObserver() = default;
};

class ILoginManager
{
public:
    virtual ~ILoginManager() = default;
    virtual int32_t GetLoginType() = 0;
    virtual bool AddObserver(ILoginManagerObserver* pObserver) = 0;
    /// Once this has returned, the observer is no longer being called.
    virtual bool RemoveObserver(ILoginManagerObserver* pObserver) = 0;
};

/// The host's record of the user who is logged in.
struct UserInfo;

/// The user module's manager, named "UserManager".
class IUserManager : public VeskPluginAPI::IAbstractResourceManager
{
public:
    virtual int32_t GetSDKHandle() = 0;
    /// Null when nobody is logged in under that handle.
    virtual boost::shared_ptr<ILoginManager> GetLoginManager(int32_t iSdkHandle) = 0;
    virtual boost::shared_ptr<UserInfo> GetUserInfo(int32_t iSdkHandle) = 0;
};

} // namespace Brennic
