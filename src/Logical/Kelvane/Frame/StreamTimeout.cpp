#include "Frame/StreamTimeout.h"

#include <Kelvane/RecordFile.h>

#include <algorithm>
#include <iterator>

namespace Kelvane
{
namespace
{

constexpr int32_t SlowAccessTypes[] = {2, 99};
constexpr int32_t SlowStreamTimeoutSeconds = 20;

} // namespace

void ApplyStreamTimeout(const LogSite& struCaller, int32_t iRecordSource, const Dorvik::Device_Info& struDevice,
                        int32_t& iStreamTimeout)
{
    if (iRecordSource == RecordSource::Device &&
        std::count(std::begin(SlowAccessTypes), std::end(SlowAccessTypes), struDevice.iDevAccessType) != 0)
    {
        KELVANE_LOG_AT(struCaller, Info, "set rtsp timeout 20s");
        iStreamTimeout = SlowStreamTimeoutSeconds;
    }
}

} // namespace Kelvane
