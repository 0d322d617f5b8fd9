#pragma once

#include <StandIn/Host.h>
#include <StandIn/Platform.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>

namespace Kelvane::Testing
{

/// Whether the function's latest call had the platform handle and then this record, to the byte.
template <class TRecord>
testing::AssertionResult WasCalledWith(const StandIn::CPlatform& platform, const char* szName,
                                       const TRecord& struRecord)
{
    // Padding bytes have no dependable value, so a type that has them is refused here instead of
    // failing the byte comparison at random.
    static_assert(std::has_unique_object_representations_v<TRecord>);
    const std::vector<StandIn::CCall> vecCalls = platform.Calls(szName);
    if (vecCalls.empty() || vecCalls.back().Int(0) != StandIn::SdkHandle)
    {
        return testing::AssertionFailure() << "no call with the platform handle";
    }
    const std::string& strSent = vecCalls.back().Text(1);
    const std::string strExpected(reinterpret_cast<const char*>(&struRecord), sizeof(TRecord));
    if (strSent != strExpected)
    {
        // Stops at the end of the shorter text: 10 matching bytes of an expected 12 are reported
        // as differing at byte 10.
        const auto it = std::mismatch(strSent.begin(), strSent.end(), strExpected.begin(), strExpected.end()).first;
        return testing::AssertionFailure() << "the record differs at byte " << it - strSent.begin();
    }
    return testing::AssertionSuccess();
}

} // namespace Kelvane::Testing
