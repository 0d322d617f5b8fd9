#include "Check.h"

#include <Kelvane/ResultCode.h>

#include <stdexcept>
#include <thread>

void Check(bool bHolds, const std::string& strFailure)
{
    if (!bHolds)
    {
        throw std::runtime_error(strFailure);
    }
}

void CheckResult(int32_t iResult, const std::string& strWhat)
{
    Check(iResult == Kelvane::ResultCode::Ok, strWhat + " gave " + std::to_string(iResult));
}

void CheckWritten(const std::filesystem::path& file)
{
    Check(exists(file) && file_size(file) > 0, "nothing was written to " + file.u8string());
}

void CheckSoon(const std::function<bool()>& holds, const std::string& strFailure)
{
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!holds())
    {
        Check(std::chrono::steady_clock::now() < deadline, strFailure);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
