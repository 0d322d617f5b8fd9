#pragma once

// The analysis rules that a device sends along with its stream. None of its data is trusted.

#include <Kelvane/PlaybackDisplay.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Kelvane
{

/// The rules with a "VideoAnalyseRule" text applied: each element updates the rule at its own index. Nothing when the
/// text is malformed or has a rule of another class.
std::optional<std::vector<IvsAnalyseRule>> ApplyRuleText(std::string_view strText,
                                                         std::vector<IvsAnalyseRule> vecRules);

/// The rule numbers of rule-name data, in the order of the rules. None when the data is of another kind.
std::vector<uint32_t> ReadRuleNumbers(const uint8_t* pData, int32_t iLength);

/// Tells when rules have gone stale because texts keep coming and none of them is good.
class CRuleExpiry
{
public:
    /// Counts a text before it is parsed. True when the rules expire with it.
    bool CountText(uint32_t iNowTick);
    /// The text was good.
    void Renew(uint32_t iNowTick);
    /// Starts the count afresh, but not the time.
    void ResetCount() { m_iParseCount = 0; }

private:
    int32_t m_iParseCount = 0; ///< Texts since the last good one.
    uint32_t m_iParseTick = 0; ///< When that one came; 0 when none counts.
};

} // namespace Kelvane
