#pragma once

// A step that goes wrong throws `std::runtime_error` with what it expected.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

/// How long an answer may take.
constexpr std::chrono::seconds Patience{20};

void Check(bool bHolds, const std::string& strFailure);
/// For a result of the plugin, where 0 is success.
void CheckResult(int32_t iResult, const std::string& strWhat);
void CheckWritten(const std::filesystem::path& file);
/// For a change that no notification announces.
void CheckSoon(const std::function<bool()>& holds, const std::string& strFailure);
