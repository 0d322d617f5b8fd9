#include "Frame/Log.h"

#include <string_view>

namespace Kelvane
{

std::string LogSite::Label() const
{
    std::string strName = szFunction;
    for (const std::string_view strUnnamed : {"{anonymous}::", "(anonymous namespace)::"})
    {
        for (size_t nAt = strName.find(strUnnamed); nAt != std::string::npos; nAt = strName.find(strUnnamed))
        {
            strName.erase(nAt, strUnnamed.size());
        }
    }

    // The name is the last word before the argument list, less any template arguments.
    std::string strLabel;
    int32_t iDepth = 0;
    for (const char c : strName)
    {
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
    return strLabel;
}

} // namespace Kelvane
