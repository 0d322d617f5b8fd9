#pragma once

#include "System/SystemTest.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvane::Testing
{

/// How often a run has reached each of its goals, which shows that its random operations get somewhere.
/// Any thread may use it. It orders no thread against another, so it hides no race.
class CTally
{
public:
    CTally();

    void Count(std::string_view strGoal, bool bReached = true);

    void Note(const IPlaybackObserver::Param& struParam);
    void Note(const IRecordDataObserver::Param& struParam);
    void Note(const IRecordAbstractObserver::Param& struParam);
    void Note(const IRecordSnapshotObserver::Param& struParam);
    void Note(const IRecordLockObserver::Param& struParam);
    void Note(const IRecordTagObserver::Param& struParam);
    void Note(const IDownloadManagerObserver::Param& struParam);

    std::vector<std::string_view> Unreached() const;
    std::string Summary() const;

private:
    std::map<std::string_view, std::atomic<uint64_t>> m_mapCounts;
};

} // namespace Kelvane::Testing
