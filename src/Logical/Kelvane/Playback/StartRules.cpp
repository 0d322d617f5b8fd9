#include "Playback/StartRules.h"

#include "Frame/HostTime.h"

#include <Common/DeviceData.h>
#include <ZORVA/Playback.h>
#include <norv/NStr.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace Kelvane
{
namespace
{

// Values of `Device_Info::strDevType`.
constexpr int32_t P2PConnection = 14;
constexpr int32_t DirectConnections[] = {0, 6, P2PConnection};

// Values of `Device_Info::nDevType`.
constexpr uint16_t ExtendedStartType = 9;
constexpr std::pair<uint16_t, uint16_t> NeverDirectTypes[] = {
    {ExtendedStartType, ExtendedStartType}, {77, 77}, {97, 97}, {700, 800}, {1900, 1921}};

int32_t ConnectionOf(const Dorvik::Device_Info& struDevice)
{
    return norv::NStr::atoi(struDevice.strDevType.c_str());
}

} // namespace

int32_t ChooseDecodeMode(const PlaybackSettings& struSettings)
{
    const bool bMode2 = struSettings.iDecodePolicy == Talmer::DecodePolicy::Always ||
                        (struSettings.iDecodePolicy == Talmer::DecodePolicy::ByCpuUse &&
                         Common::CGlobalDataCenter::GetInstance()->GetCPUUseRate() > struSettings.iCpuUseLimit);
    return bMode2 ? ZORVA_DecodeMode::Mode2 : ZORVA_DecodeMode::Mode0;
}

bool IsDirectStartAllowed(int32_t iStreamMode, int32_t iRecordSource, const Dorvik::Device_Info& struDevice)
{
    const auto holdsDevice = [&](const auto& types)
    { return types.first <= struDevice.nDevType && struDevice.nDevType <= types.second; };
    return iStreamMode == Talmer::StreamMode::DirectFirst && iRecordSource == RecordSource::Device &&
           !struDevice.strDevId.empty() &&
           std::count(std::begin(DirectConnections), std::end(DirectConnections), ConnectionOf(struDevice)) != 0 &&
           std::none_of(std::begin(NeverDirectTypes), std::end(NeverDirectTypes), holdsDevice);
}

bool IsBehindP2PMapping(const Dorvik::Device_Info& struDevice)
{
    return ConnectionOf(struDevice) == P2PConnection;
}

bool NeedsExtendedStart(const Dorvik::Device_Info& struDevice)
{
    return struDevice.nDevType == ExtendedStartType;
}

bool TakesUtcTimes(const Dorvik::Device_Info& struDevice)
{
    return (struDevice.nCapability & Dorvik::DeviceCapability::UtcTimes) != 0;
}

bool StartsInDst(const Dorvik::Device_Info& struDevice, int64_t tStartTime, int64_t tEndTime)
{
    return struDevice.struTimeZone.iDst == 0 || tStartTime == OpenTime || tEndTime == OpenTime ||
           Common::TimeLineIsDst(BoundRecordTime(tStartTime)) != 0;
}

} // namespace Kelvane
