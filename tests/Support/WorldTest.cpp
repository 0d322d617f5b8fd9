/*
 * Gives the world its device and channel before a test's own code runs, and searches the runtime's
 * log on behalf of assertions.
 */
#include "Support/WorldTest.h"

#include <algorithm>

namespace Kelvane::Testing
{

WorldTest::WorldTest(StandIn::Mode enumMode, StandIn::KeyOrder enumPoolOrder) : World(enumMode, enumPoolOrder)
{
    host.SetDevice(struDevice);
    host.SetChannel(ChannelId, ChannelNumber);
}

testing::AssertionResult WorldTest::Logged(int32_t iLevel, const std::string& strText,
                                           const std::string& strLabel) const
{
    // Collects each line that does not match, so that a miss shows the whole log in the test's
    // output; a match drops it. An empty log leaves just the heading.
    testing::AssertionResult failure = testing::AssertionFailure() << "the log holds:";
    for (const StandIn::LogLine& struLine : runtime.Log())
    {
        // Level and text must be equal in full, while an empty label accepts any.
        if (struLine.iLevel == iLevel && struLine.strText == strText &&
            (strLabel.empty() || struLine.strLabel == strLabel))
        {
            return testing::AssertionSuccess();
        }
        failure << "\n  " << struLine.iLevel << " " << struLine.strLabel << ": " << struLine.strText;
    }
    return failure;
}

bool WorldTest::LogContains(const std::string& strText) const
{
    const std::vector<StandIn::LogLine> vecLines = runtime.Log();
    return std::any_of(vecLines.begin(), vecLines.end(),
                       [&](const StandIn::LogLine& struLine)
                       { return struLine.strText.find(strText) != std::string::npos; });
}

} // namespace Kelvane::Testing
