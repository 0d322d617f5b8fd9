// Finding recordings: IRecordData and IRecordAbstract.

#include "Feature.h"
#include "Steps.h"

#include <Kelvane/IRecordAbstract.h>
#include <Kelvane/IRecordData.h>

#include <sstream>

using namespace Kelvane;

namespace
{

using RecordData = CFeature<IRecordData, IRecordDataObserver>;
constexpr auto Kind = &RecordData::Param::iKind;

RecordData OpenRecordData(const Session& struSession)
{
    return {struSession.manager, struSession.manager.CreateRecordData(struSession.iSdkHandle),
            &IPlaybackManager::DestroyRecordData};
}

// Asks for one camera's recordings at the center from 00:00:00 to 23:59:59. ShowCalendar passes
// the same one-day query and gets the marks of a whole month.
RecordQueryParam DayOf(const Camera& struCamera)
{
    RecordQueryParam struQuery;
    struQuery.strChannelId = struCamera.szChannelId;
    struQuery.iRecordSource = RecordSource::Center;
    struQuery.tBeginTime = DayBegin;
    struQuery.tEndTime = DayEnd;
    return struQuery;
}

/// A search is answered by a notification; what it found is then read from the object.
RecordFileSet ReadFiles(const RecordData& data, const Camera& struCamera)
{
    RecordFileSet struSet;
    // This check comes before front(), which needs at least one channel in the set. The channel
    // also carries a result of its own, which is tested in addition to the notification.
    Check(data->GetRecordChannelFiles(&struSet, struCamera.szChannelId), "the result lacks a channel");
    CheckResult(struSet.vecAllRecordFiles.front().iResult, std::string("the search of ") + struCamera.szName);
    return struSet;
}

/// A character for each half hour: '#' recorded, '!' an alarm.
std::string DrawTimeline(const ChannelRecordFiles& struChannel)
{
    constexpr int64_t HalfHour = 1800;
    std::string strLine(48, '.');
    for (const RecordFileInfo& struFile : struChannel.vecVeskRecFiles)
    {
        // Both ends are cut to the day, which keeps the index within 0 to 47: a begin before
        // midnight would make it negative, and 23:59:59 gives 86399 / 1800 = 47.
        const int64_t tEndTime = std::min(struFile.tEndTime, DayEnd);
        for (int64_t tTime = std::max(struFile.tBeginTime, DayBegin); tTime <= tEndTime; tTime += HalfHour)
        {
            // A file from 6:00:00 to 11:59:59 marks the places 12 to 23, its last step being
            // 11:30. Where two files share a half hour, the later one in the list decides the
            // character.
            strLine[static_cast<size_t>((tTime - DayBegin) / HalfHour)] =
                struFile.iRecordType == AlarmRecordType ? '!' : '#';
        }
    }
    return strLine;
}

bool IsGoneFromCloud(RecordData& data, const std::string& strFileName)
{
    PlaybackFileParam struFile;
    struFile.iRecordSource = RecordSource::Cloud;
    struFile.strFileName = strFileName;
    data->QueryOssFileExist(Gate.szChannelId, &struFile, NoSequence);
    // Plain Await, because iResult holds the state of the file here and not an error code. Waiting
    // inside the function also keeps struFile alive until the answer has come.
    return data.Await(Kind, RecordDataKind::CloudFileChecked, "the check").iResult == CloudFileState::Absent;
}

} // namespace

// Blocks until the search is answered, and returns a copy that outlives the search object. A new
// object is made for each call, so a second call searches again.
RecordFileSet FindFiles(const Session& struSession, const Camera& struCamera)
{
    RecordData data = OpenRecordData(struSession);
    data->StartRecordQuery(DayOf(struCamera));
    data.AwaitSuccess(Kind, RecordDataKind::AllAnswered, "the search");
    return ReadFiles(data, struCamera);
}

std::string ShowCalendar(const Session& struSession)
{
    RecordData data = OpenRecordData(struSession);
    data->QueryRecordMonthStatus(DayOf(Gate));
    std::istringstream days(data.AwaitSuccess(Kind, RecordDataKind::MonthStatus, "the calendar").strMonthDays);

    std::string strDays;
    std::string strValue;
    // The text has one value for each day of the month, starting with the first, and "0" stands
    // for a day without recordings: "0,0,0,1,1,0" gives " 4 5".
    for (int32_t iDay = 1; std::getline(days, strValue, ','); ++iDay)
    {
        strDays += strValue != "0" ? " " + std::to_string(iDay) : "";
    }
    // The 4th comes from the gate's recording of the day before, the 5th from those of the demo's
    // day.
    Check(strDays == " 4 5", "the wrong days are marked:" + strDays);
    return "Gate has recordings on these days of March 2024:" + strDays;
}

std::string SearchDay(const Session& struSession)
{
    RecordQueryChannelsParam struQuery;
    struQuery.vecChannelIds = {Gate.szChannelId, Yard.szChannelId, Dock.szChannelId};
    struQuery.tBeginTime = DayBegin;
    struQuery.tEndTime = DayEnd;

    RecordData data = OpenRecordData(struSession);
    data->StartRecordQueryOfChannels(struQuery);
    // One notification ends the search of all three channels; ReadFiles then checks the result of
    // each by itself.
    data.AwaitSuccess(Kind, RecordDataKind::AllAnswered, "the search");

    // Two characters of the timeline make an hour, so the headings stand 12 apart. The runner pads
    // a step's name to ten characters, which is also the width of the indent, a four-letter name
    // and four spaces below.
    std::string strReport = "0h          6h          12h         18h";
    for (const Camera& struCamera : Cameras)
    {
        // The channel is copied, since the set that ReadFiles returns is gone at the end of this
        // statement.
        const ChannelRecordFiles struChannel = ReadFiles(data, struCamera).vecAllRecordFiles.front();
        // Gate's count leaves out its recording of the day before and its cloud file, while Yard's
        // includes the alarm recording.
        Check(struChannel.vecVeskRecFiles.size() == 2, "each camera should have two files");
        strReport += std::string("\n  ") + struCamera.szName + "    " + DrawTimeline(struChannel);
    }
    return strReport;
}

std::string SearchAlarms(const Session& struSession)
{
    RecordData data = OpenRecordData(struSession);
    data->QueryAlarmRecords(Yard.szChannelId);
    data.AwaitSuccess(Kind, RecordDataKind::AlarmRecords, "the alarm search");

    // The lookups see alarm records once a filter is set.
    data->SetRecordTypeFilter(&RecordTypeFilter::None);
    std::vector<RecordFileInfo> vecAlarms;
    data->GetRecordFiles(&vecAlarms);
    // The size is tested first, because front() must not be called on an empty list.
    Check(vecAlarms.size() == 1 && vecAlarms.front().tBeginTime == At(21, 30), "the yard's alarm was not found");
    return "Yard has an alarm recording at " + ClockText(vecAlarms.front().tBeginTime);
}

std::string SearchRegion(const Session& struSession)
{
    IvsRecordQueryParam struQuery;
    struQuery.strChannelId = Gate.szChannelId;
    // Marks one corner cell of the region. Of the gate's three frames, those at 07:12:40 and
    // 16:45:18 touch it, and the one at 09:30:05 does not.
    struQuery.byRegion[0][0] = 1;

    RecordData data = OpenRecordData(struSession);
    Check(data->StartIvsRecordQuery(struQuery) != IvsSearchBusy, "another search is running");
    data.AwaitSuccess(Kind, RecordDataKind::IvsSearchEnded, "the intelligent search");

    std::vector<std::string> vecFrames;
    std::vector<std::string> vecFrames2;
    std::vector<std::string> vecFrames3;
    data->GetIvsResults(&vecFrames, &vecFrames2, &vecFrames3);
    // This count also guards the two elements that the report reads.
    Check(vecFrames.size() == 2, "two of the three frames should touch the region");
    return "Gate saw something in its top left corner at " + vecFrames[0] + " and " + vecFrames[1];
}

std::string ShowSynopsis(const Session& struSession)
{
    using Synopsis = CFeature<IRecordAbstract, IRecordAbstractObserver>;
    Synopsis synopsis(struSession.manager, struSession.manager.CreateRecordAbstract(),
                      &IPlaybackManagerEx::DestroyRecordAbstract);

    const RecordAbstractQueryParam struQuery{Gate.szChannelId, DayBegin, DayEnd};
    // Both queries are out before the first wait, so the kind is what tells their answers apart.
    synopsis->QueryTimeSec(struQuery);
    synopsis->QuerySummaryInfo(struQuery);
    synopsis.AwaitSuccess(&Synopsis::Param::iKind, AbstractKind::TimeSec, "the query of the sections");
    synopsis.AwaitSuccess(&Synopsis::Param::iKind, AbstractKind::SummaryInfo, "the query of the summaries");

    AbstractTimeSecCache struSections;
    AbstractSummaryCache struSummaries;
    // The notifications say that the queries have ended; the data itself is then fetched from the
    // cache by channel.
    Check(synopsis->GetTimeSec(struSections, Gate.szChannelId) &&
              synopsis->GetSummaryInfo(struSummaries, Gate.szChannelId),
          "the answers are not in the cache");
    const std::vector<AbstractTimeSec>& vecSections = struSections.vecChannels.front().vecTimeSecs;
    Check(vecSections.size() == 2 && struSummaries.vecChannels.front().vecSummaryInfos.size() == 2,
          "there should be two sections and two summaries");
    return "Gate has summaries of the sections from " + ClockText(vecSections[0].tBeginTime) + " and " +
           ClockText(vecSections[1].tBeginTime);
}

std::string CheckCloudFiles(const Session& struSession)
{
    RecordData data = OpenRecordData(struSession);
    // Both outcomes are tried, so a check that gave the same answer for every file would fail one
    // of the two. The first answer is awaited before the second query goes out, so the two cannot
    // be confused.
    Check(!IsGoneFromCloud(data, CloudFileName), "a file that exists is reported as gone");
    Check(IsGoneFromCloud(data, "gate-expired"), "a file that is gone is not reported");
    return std::string(CloudFileName) + " is there, gate-expired is gone";
}

// This changes the site for the steps that follow: SearchDay expects two files for Dock, so it has
// to run before this one.
std::string DeleteRecording(const Session& struSession)
{
    const std::string strName = FindFiles(struSession, Dock).vecAllRecordFiles.front().vecVeskRecFiles[0].strFileName;

    // How a recording is named for deletion is the platform's choice. The stand-in takes the file name.
    RecordData data = OpenRecordData(struSession);
    CheckResult(data->DeleteRecord({Dock.szChannelId, strName}), "DeleteRecord");
    data.AwaitSuccess(Kind, RecordDataKind::Deleted, "the deletion");

    // Searches again through a new object, so the count does not come from a result read before
    // the deletion.
    const ChannelRecordFiles struAfter = FindFiles(struSession, Dock).vecAllRecordFiles.front();
    Check(struAfter.vecVeskRecFiles.size() == 1, "a search still finds " + strName);
    return strName + " is deleted\n  Dock    " + DrawTimeline(struAfter);
}
