#pragma once

#include <StandIn/Guarded.h>

#include <cstdint>
#include <string>
#include <vector>

namespace StandIn
{

/// A stretch of a channel that was analysed. It is one time section, and one summary of its two times and its values.
struct Synopsis
{
    std::string strChannelId;
    int64_t tBeginTime = 0;
    int64_t tEndTime = 0;
    std::vector<int64_t> vecValues = {};
};

/// What the analysis library knows of video synopses, a service of `CPlatform`. Any thread may use it.
class CSynopses
{
public:
    void Add(const Synopsis& struSynopsis);
    /// Those of the channel that share a second with the range, in the order they were added.
    std::vector<Synopsis> Find(const std::string& strChannelId, int64_t tBeginTime, int64_t tEndTime) const;

private:
    CGuarded<std::vector<Synopsis>> m_vecSynopses;
};

} // namespace StandIn
