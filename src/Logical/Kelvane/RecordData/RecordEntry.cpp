#include "RecordData/RecordEntry.h"

#include "Frame/HostTime.h"
#include "Frame/Text.h"

namespace Kelvane
{
namespace
{

// Record types of the platform that a search counts as alarm recordings.
constexpr int32_t AlarmVariant1 = 4;
constexpr int32_t AlarmVariant2 = 5;

RecordFileInfo ConvertSharedFields(const RecordAnswerEntry& struEntry, const Dorvik::Device_Info& struDevice)
{
    RecordFileInfo struFile;
    struFile.iRecordSource = struEntry.iRecordSource;
    struFile.iRecordType = struEntry.iRecordType;
    struFile.tBeginTime = ToTimeline(struEntry.tBeginTime, struDevice);
    struFile.tEndTime = ToTimeline(struEntry.tEndTime, struDevice);
    struFile.strText1 = ReadText(struEntry.szText1);
    struFile.nNumber1 = struEntry.nNumber1;
    struFile.nNumber2 = struEntry.nNumber2;
    struFile.strFileName = ReadText(struEntry.szFileName);
    struFile.strText2 = ReadText(struEntry.szText2);
    struFile.iFileKey = struEntry.iFileKey;
    struFile.bFlag1 = struEntry.bFlag1;
    return struFile;
}

} // namespace

RecordFileInfo ConvertSearchEntry(const RecordAnswerEntry& struEntry, const Dorvik::Device_Info& struDevice,
                                  const RecordQueryRecordsReq& struReq)
{
    RecordFileInfo struFile = ConvertSharedFields(struEntry, struDevice);
    if (struFile.iRecordType == AlarmVariant1 || struFile.iRecordType == AlarmVariant2)
    {
        struFile.iRecordType = AlarmRecordType;
    }
    struFile.iStreamType = struEntry.iStreamType;
    struFile.strChannelId = struReq.strChannelId;
    struFile.strSecondKey = struReq.strSecondKey;
    struFile.bFlag2 = struEntry.bFlag2;
    struFile.bFlag3 = struEntry.bFlag3;
    return struFile;
}

RecordFileInfo ConvertAlarmEntry(const RecordAnswerEntry& struEntry, const Dorvik::Device_Info& struDevice)
{
    RecordFileInfo struFile = ConvertSharedFields(struEntry, struDevice);
    struFile.strText3 = ReadText(struEntry.szDeviceId);
    return struFile;
}

} // namespace Kelvane
