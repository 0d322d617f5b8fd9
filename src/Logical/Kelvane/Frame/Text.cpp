#include "Frame/Text.h"

#include "Frame/HostTime.h"

#include <Common/Utility.h>

#include <boost/locale/utf.hpp>

namespace Kelvane
{

std::string DevicePartOf(const std::string& strChannelId)
{
    return strChannelId.substr(0, strChannelId.find('$'));
}

std::string RangeText(int64_t tBegin, int64_t tEnd)
{
    return std::to_string(tBegin) + "-" + std::to_string(tEnd);
}

std::string TimeText(int64_t tTime)
{
    return Common::TimeToISOString(BoundTextTime(tTime), "%Y-%m-%d %H:%M:%S");
}

size_t FittingLength(std::string_view strText, size_t nRoom)
{
    namespace utf = boost::locale::utf;
    if (strText.size() <= nRoom)
    {
        return strText.size();
    }
    // A character is at most 4 bytes, so one that the cut would split begins at most 3 before it.
    size_t nBegin = nRoom;
    while (nBegin > 0 && nRoom - nBegin < 3 && utf::utf_traits<char>::is_trail(strText[nBegin]))
    {
        --nBegin;
    }
    auto it = strText.begin() + static_cast<std::ptrdiff_t>(nBegin);
    const utf::code_point c = utf::utf_traits<char>::decode(it, strText.end());
    const bool bSplit = nBegin < nRoom && c != utf::illegal && c != utf::incomplete &&
                        it > strText.begin() + static_cast<std::ptrdiff_t>(nRoom);
    return bSplit ? nBegin : nRoom;
}

std::string ValidUtf8(std::string_view strText)
{
    namespace utf = boost::locale::utf;
    std::string strValid;
    for (auto it = strText.begin(); it != strText.end();)
    {
        auto itNext = it;
        const utf::code_point c = utf::utf_traits<char>::decode(itNext, strText.end());
        if (c == utf::illegal || c == utf::incomplete)
        {
            ++it;
        }
        else
        {
            strValid.append(it, itNext);
            it = itNext;
        }
    }
    return strValid;
}

} // namespace Kelvane
