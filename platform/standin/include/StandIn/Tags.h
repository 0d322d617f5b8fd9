#pragma once

#include <StandIn/IdStore.h>

#include <cstdint>
#include <string>
#include <vector>

namespace StandIn
{

/// A tag as the platform keeps it. Its time is in UTC seconds.
struct Tag
{
    std::string strChannelId;
    int64_t tTagTime = 0;
    std::string strText2 = {};
    std::string strText3 = {};
    std::string strText4 = {};
    std::string strText5 = {};
    uint32_t iText1 = 0;
    int64_t iValue1 = 0;
    int64_t iValue2 = 0;
    int64_t iValue3 = 0;
    int32_t iValue4 = 0;
    int32_t iId = 0;
};

/// The platform's tags, a service of `CPlatform`. A query goes by channel and range alone.
class CTags : public CIdStore<Tag>
{
public:
    // Changes as another client makes them: a push follows on the platform's threads.
    int32_t SaveElsewhere(Tag struTag);
    void RemoveElsewhere(const std::vector<int32_t>& vecIds);
};

} // namespace StandIn
