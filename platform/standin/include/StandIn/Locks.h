#pragma once

#include <StandIn/IdStore.h>

#include <cstdint>
#include <string>
#include <vector>

namespace StandIn
{

/// A lock as the platform keeps it. Its times are UTC seconds, both included.
struct Lock
{
    std::string strChannelId;
    int64_t tBeginTime = 0;
    int64_t tEndTime = 0;
    std::string strRemark = {};
    std::string strFileName = {};
    int32_t iLockType = 1;
    int32_t iRefId = 0;
    int64_t tStampTime = 0;
    std::string strShortText = {};
    std::string strLongText = {};
    int32_t iId = 0;
};

/// The platform's locks, a service of `CPlatform`. A query goes by channel and range alone, and a lock by file needs
/// that file among the `CRecordings`.
class CLocks : public CIdStore<Lock>
{
public:
    // Changes as another client makes them: a push follows on the platform's threads.
    int32_t SaveElsewhere(Lock struLock);
    void RemoveElsewhere(const std::vector<int32_t>& vecIds);
};

} // namespace StandIn
