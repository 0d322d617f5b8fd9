#include "Frame/Log.h"

#include <string_view>

namespace Kelvane
{

std::string LogSite::Label() const
{
    // How GCC, Clang and MSVC name an anonymous namespace.
    std::string strName = szFunction;
    for (const std::string_view strUnnamed : {"{anonymous}::", "(anonymous namespace)::", "`anonymous-namespace'::"})
    {
        for (size_t nAt = strName.find(strUnnamed); nAt != std::string::npos; nAt = strName.find(strUnnamed))
        {
            strName.erase(nAt, strUnnamed.size());
        }
    }

    // The name is the last word before the argument list, less any template arguments. MSVC gives no argument list,
    // but names a lambda "<lambda_1>" after the function around it.
    std::string strLabel;
    int32_t iDepth = 0;
    for (const char c : strName)
    {
        if (c == '<' && iDepth == 0 && (strLabel.empty() || strLabel.back() == ':'))
        {
            break;
        }
        if (c == '<' || c == '>')
        {
            iDepth += c == '<' ? 1 : -1;
        }
        else if (iDepth > 0)
        {
            continue;
        }
        else if (c == '(')
        {
            break;
        }
        else if (c == ' ' || c == '*' || c == '&')
        {
            strLabel.clear();
        }
        else
        {
            strLabel += c;
        }
    }
    while (!strLabel.empty() && strLabel.back() == ':')
    {
        strLabel.pop_back();
    }
    return strLabel;
}

} // namespace Kelvane
