#include "Kelvane.h"

#include <boost/config.hpp>

extern "C" BOOST_SYMBOL_EXPORT VeskPluginAPI::IPluginAPI* Vesk_Plugin_GetInstance()
{
    VeskPluginAPI::IPluginAPI* pPlugin = Kelvane::CKelvane::Instance();
    qRegisterStaticPluginInstanceFunction(pPlugin);
    return pPlugin;
}
