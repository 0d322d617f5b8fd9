#pragma once

// The three results of a record data object in the plainest form: whole copies, made anew after every change.

#include <Kelvane/RecordQuery.h>

#include <algorithm>
#include <map>

namespace Kelvane::Testing
{

struct CacheModel
{
    RecordFileSet raw;
    RecordFileSet filtered;
    RecordFileSet display;
    int32_t iTypeFilter = 9;
    std::map<int32_t, bool> mapAlarmFilter;
    bool bRemoved = false;

    void Start(const RecordQueryParam& param)
    {
        if (!param.bMerge && !param.bAppend)
        {
            raw.Clear();
        }
        if (!param.bMerge)
        {
            // A batch leaves the range (0, 0), which no search can ask: an append takes its own range then.
            const bool bWiden =
                param.bAppend && !raw.vecAllRecordFiles.empty() && (raw.tBeginTime != 0 || raw.tEndTime != 0);
            raw.tBeginTime = bWiden ? std::min(raw.tBeginTime, param.tBeginTime) : param.tBeginTime;
            raw.tEndTime = bWiden ? std::max(raw.tEndTime, param.tEndTime) : param.tEndTime;
        }
        raw.iQueryValue = param.iQueryValue;
        raw.iStreamType = param.iStreamType;
        raw.iRecordSource = param.iRecordSource;
        raw.bQueryFlag = param.bQueryFlag;
    }

    void File(const RecordQueryParam& param, int32_t iResult, std::vector<RecordFileInfo> files)
    {
        std::stable_sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.tBeginTime < b.tBeginTime; });
        iResult = iResult == 0 && files.empty() ? -107303 : iResult;
        ChannelRecordFiles set{param.strChannelId, param.strSecondKey, iResult,        files, 0, 0,
                               param.tBeginTime,   param.tEndTime,     param.nSetValue};
        for (const RecordFileInfo& file : files)
        {
            set.tLatestEndTime = std::max(set.tLatestEndTime, file.tEndTime);
        }
        raw.iRecordSource = param.iRecordSource;
        if (param.bMerge)
        {
            for (ChannelRecordFiles& cached : raw.vecAllRecordFiles)
            {
                Merge(cached, set);
            }
        }
        else if (param.bAppend)
        {
            Append(set);
        }
        else
        {
            raw.vecAllRecordFiles.push_back(set);
            ++raw.iSetCount;
            raw.iAppend = -1;
        }
        Rebuild();
    }

    static void Merge(ChannelRecordFiles& cached, const ChannelRecordFiles& set)
    {
        auto& files = cached.vecVeskRecFiles;
        if (set.vecVeskRecFiles.empty() || cached.strChannelId != set.strChannelId ||
            cached.tBeginTime > set.tBeginTime || cached.tEndTime < set.tEndTime)
        {
            return;
        }
        cached.iResult = cached.iResult == -107303 ? 0 : cached.iResult;
        for (const RecordFileInfo& file : set.vecVeskRecFiles)
        {
            const auto same = [&](const RecordFileInfo& f) {
                return f.tBeginTime == file.tBeginTime && f.iStreamType == file.iStreamType &&
                       f.iRecordType == file.iRecordType;
            };
            const auto equal = [&](const RecordFileInfo& f) {
                return same(f) && f.tEndTime == file.tEndTime && f.nNumber1 == file.nNumber1 &&
                       f.strText1 == file.strText1;
            };
            if (std::none_of(files.begin(), files.end(), equal))
            {
                const auto it = std::find_if(files.begin(), files.end(), same);
                (it != files.end() ? *it : files.emplace_back()) = file;
                cached.tLatestEndTime = std::max(cached.tLatestEndTime, file.tEndTime);
            }
        }
        std::stable_sort(files.begin(), files.end(), [](auto& a, auto& b) { return a.tBeginTime < b.tBeginTime; });
    }

    void Append(ChannelRecordFiles set)
    {
        auto& sets = raw.vecAllRecordFiles;
        set.tLatestEndTime = set.iResult == 0 ? set.tLatestEndTime : set.tEndTime;
        for (ChannelRecordFiles& cached : sets)
        {
            if (cached.strChannelId == set.strChannelId && cached.tBeginTime == set.tBeginTime &&
                cached.tEndTime == set.tEndTime && !cached.vecVeskRecFiles.empty() && !set.vecVeskRecFiles.empty() &&
                (cached.iResult != 0 || set.iResult != 0))
            {
                raw.iAppend = static_cast<int32_t>(&cached - sets.data());
                cached = cached.iResult == 0 && set.iResult != 0 ? cached : set;
                return;
            }
        }
        for (ChannelRecordFiles& cached : sets)
        {
            if (set.iResult == 0 && cached.strChannelId == set.strChannelId &&
                cached.tLatestEndTime == set.tLatestEndTime && cached.tBeginTime == set.tBeginTime &&
                cached.tEndTime == set.tEndTime)
            {
                raw.iAppend = static_cast<int32_t>(&cached - sets.data());
                cached = set;
                return;
            }
        }
        bool bMetEqual = false;
        for (auto it = sets.begin(); it != sets.end(); ++it)
        {
            raw.iAppend = static_cast<int32_t>(it - sets.begin());
            if (it->tLatestEndTime > set.tLatestEndTime && !bMetEqual)
            {
                sets.insert(it, set);
                return;
            }
            bMetEqual |= it->tLatestEndTime == set.tLatestEndTime;
            if (it->tLatestEndTime == set.tLatestEndTime && it->strChannelId == set.strChannelId)
            {
                if (set.iResult != 0 || it->tBeginTime != set.tBeginTime || it->tEndTime != set.tEndTime)
                {
                    break;
                }
                *it = set;
                return;
            }
        }
        raw.iAppend = static_cast<int32_t>(sets.size());
        sets.push_back(set);
    }

    bool Removes(const RecordFileInfo& file) const
    {
        const std::map<int32_t, int32_t> mapWithout{{0, 3}, {6, 2}, {7, 1}};
        const int32_t iAlarmType = file.iRecordType >= 10 && file.iRecordType <= 1000 ? 2 : file.iRecordType;
        const bool bByType = mapWithout.count(iTypeFilter) ? file.iStreamType == mapWithout.at(iTypeFilter)
                                                           : iTypeFilter != 9 && file.iStreamType != iTypeFilter;
        return bByType || (mapAlarmFilter.count(iAlarmType) && !mapAlarmFilter.at(iAlarmType));
    }

    void Rebuild()
    {
        filtered = raw;
        bRemoved = false;
        for (ChannelRecordFiles& set : filtered.vecAllRecordFiles)
        {
            auto& files = set.vecVeskRecFiles;
            const auto it = std::remove_if(files.begin(), files.end(), [&](auto& file) { return Removes(file); });
            bRemoved |= it != files.end();
            files.erase(it, files.end());
        }
        Show();
    }

    void Show()
    {
        display = filtered;
        for (ChannelRecordFiles& set : display.vecAllRecordFiles)
        {
            auto& files = set.vecVeskRecFiles;
            for (size_t nPrevious = 0, nNext = 1; display.iRecordSource == 3 && nNext < files.size(); ++nNext)
            {
                if (files[nNext].tEndTime != files[nPrevious].tEndTime)
                {
                    files[nNext].tBeginTime -= files[nNext].tBeginTime == files[nPrevious].tEndTime + 1;
                    nPrevious = nNext;
                }
            }
        }
    }

    void Crop(int64_t tBegin, int64_t tEnd)
    {
        for (RecordFileSet* pSet : {&raw, &filtered})
        {
            pSet->tBeginTime = tBegin;
            pSet->tEndTime = tEnd;
            auto& sets = pSet->vecAllRecordFiles;
            sets.erase(std::remove_if(sets.begin(), sets.end(),
                                      [&](auto& set) { return set.tBeginTime < tBegin || set.tEndTime > tEnd; }),
                       sets.end());
        }
    }

    static std::vector<RecordFileInfo> FilesOf(const RecordFileSet& all)
    {
        std::vector<RecordFileInfo> files;
        for (const ChannelRecordFiles& set : all.vecAllRecordFiles)
        {
            files.insert(files.end(), set.vecVeskRecFiles.begin(), set.vecVeskRecFiles.end());
        }
        return files;
    }

    /// The runs of seconds below the limit that a display record covers.
    std::vector<RecordedSegment> Segments(int64_t tLimit) const
    {
        const std::vector<RecordFileInfo> files = FilesOf(display);
        std::vector<RecordedSegment> segments;
        for (int64_t t = 0; t < tLimit; ++t)
        {
            if (std::any_of(files.begin(), files.end(), [t](auto& f) { return f.tBeginTime <= t && t <= f.tEndTime; }))
            {
                const bool bGoesOn = !segments.empty() && segments.back().second == t - 1;
                (bGoesOn ? segments.back() : segments.emplace_back(t, t)).second = t;
            }
        }
        return segments;
    }
};

} // namespace Kelvane::Testing
