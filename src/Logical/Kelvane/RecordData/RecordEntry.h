#pragma once

// The entries of the platform's answers as record files, with their times on the device's timeline.

#include "RecordData/RecordRequests.h"

#include <Dorvik/DeviceInfo.h>
#include <ZORVA/RecordQuery.h>

namespace Kelvane
{

RecordFileInfo ConvertSearchEntry(const RecordAnswerEntry& struEntry, const Dorvik::Device_Info& struDevice,
                                  const RecordQueryRecordsReq& struReq);

/// `struDevice` is the device that the entry itself names.
RecordFileInfo ConvertAlarmEntry(const RecordAnswerEntry& struEntry, const Dorvik::Device_Info& struDevice);

} // namespace Kelvane
