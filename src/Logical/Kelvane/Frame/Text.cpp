#include "Frame/Text.h"

#include <Common/Utility.h>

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
    return Common::TimeToISOString(tTime, "%Y-%m-%d %H:%M:%S");
}

} // namespace Kelvane
