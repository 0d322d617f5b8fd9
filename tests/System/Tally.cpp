/*
 * Counts how often a test run reaches named goals, so that the run can tell which kinds of events
 * never came about. The constructor enters the goals with a count of zero; after that the map
 * keeps its shape and only the atomic counters change, which lets threads count without a lock.
 * The Note overloads turn an observer's event into goals and pass them to Count, while Unreached
 * and Summary read the counters.
 */
#include "System/Tally.h"

#include "System/Site.h"

namespace Kelvane::Testing
{

CTally::CTally()
{
    // A new goal has to be entered here before it can be counted. The keys are views of string
    // literals, which last as long as the program, so the map needs no copies.
    for (const char* szGoal : {"operations",
                               "notifications",
                               "destroys",
                               "destroys during a call",
                               "destroys inside Notify",
                               "streams",
                               "continuations",
                               "mapped starts",
                               "file starts",
                               "local starts",
                               "streams gone offline",
                               "ends of rendering",
                               "data callbacks",
                               "rules read",
                               "pictures",
                               "ends of series",
                               "recordings",
                               "searches",
                               "intelligent searches",
                               "synopses",
                               "snapshots",
                               "lock changes",
                               "lock pushes",
                               "tag changes",
                               "tag pushes",
                               "finished downloads"})
    {
        m_mapCounts[szGoal] = 0;
    }
}

void CTally::Count(std::string_view strGoal, bool bReached)
{
    if (bReached)
    {
        // Unlike operator[], at cannot insert, so it does not change the map under another thread.
        // It throws std::out_of_range for an unlisted goal, but only once that goal is reached.
        m_mapCounts.at(strGoal).fetch_add(1, std::memory_order_relaxed);
    }
}

void CTally::Note(const IPlaybackObserver::Param& struParam)
{
    const auto succeeded = [&](int32_t iEvent) { return struParam.iEvent == iEvent && struParam.iResult == 0; };
    Count("streams", succeeded(PlaybackEvent::StreamStarted));
    // No playback begins in the middle file.
    Count("continuations",
          succeeded(PlaybackEvent::StartedByTime) && struParam.tBeginTime == Site::FileBegin(Site::MiddleFile));
    Count("file starts", succeeded(PlaybackEvent::StartedByFile));
    Count("local starts", succeeded(PlaybackEvent::StartedLocalFile));
    // Going offline counts whatever its result is; the other goals of a playback need a result of
    // 0.
    Count("streams gone offline", struParam.iEvent == PlaybackEvent::StreamOffline);
    Count("ends of rendering", succeeded(PlaybackEvent::RenderOver));
    Count("pictures", succeeded(PlaybackEvent::PictureCaptured));
    // One event can serve two goals: the last picture of a continuous series also counts under
    // pictures.
    Count("ends of series", succeeded(PlaybackEvent::PictureCaptured) && struParam.bContinuous && struParam.bLast);
    Count("recordings", succeeded(PlaybackEvent::RecordStarted));
}

void CTally::Note(const IRecordDataObserver::Param& struParam)
{
    Count("searches", struParam.iKind == RecordDataKind::ChannelAnswered && struParam.iResult == 0);
    Count("intelligent searches", struParam.iKind == RecordDataKind::IvsSearchEnded && struParam.iResult == 0);
}

void CTally::Note(const IRecordAbstractObserver::Param& struParam)
{
    Count("synopses", struParam.iResult == 0);
}

void CTally::Note(const IRecordSnapshotObserver::Param& struParam)
{
    Count("snapshots", struParam.iResult == 0);
}

void CTally::Note(const IRecordLockObserver::Param& struParam)
{
    Count("lock changes", struParam.iKind == RecordLockKind::OwnResult && struParam.iResult == 0);
    Count("lock pushes", struParam.iKind == RecordLockKind::Push);
}

void CTally::Note(const IRecordTagObserver::Param& struParam)
{
    Count("tag changes", struParam.iKind == RecordTagKind::OwnResult && struParam.iResult == 0);
    Count("tag pushes", struParam.iKind == RecordTagKind::Push);
}

void CTally::Note(const IDownloadManagerObserver::Param& struParam)
{
    Count("finished downloads", struParam.iPercent == DownloadPercent::Finished);
}

std::vector<std::string_view> CTally::Unreached() const
{
    std::vector<std::string_view> vecGoals;
    for (const auto& [strGoal, nCount] : m_mapCounts)
    {
        if (nCount.load(std::memory_order_relaxed) == 0)
        {
            vecGoals.push_back(strGoal);
        }
    }
    return vecGoals;
}

std::string CTally::Summary() const
{
    std::string strSummary;
    for (const auto& [strGoal, nCount] : m_mapCounts)
    {
        // The separator goes before all entries but the first, and the map sorts by name, so the
        // text may begin: 2 continuations, 5 data callbacks.
        strSummary += (strSummary.empty() ? "" : ", ") + std::to_string(nCount.load()) + " " + std::string(strGoal);
    }
    return strSummary;
}

} // namespace Kelvane::Testing
