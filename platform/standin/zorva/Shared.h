#pragma once

// What the bodies of the platform's functions have in common.

#include <StandIn/Platform.h>
#include <StandIn/Recordings.h>
#include <ZORVA/Base.h>
#include <norv/NStr.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace StandIn
{

// The record sources that answer in ways of their own.
constexpr int32_t DeviceSource = 2;
constexpr int32_t CenterSource = 3;
constexpr int32_t CloudSource = 6;
constexpr int32_t CloudExSource = 9;

inline CRecordings& Recordings()
{
    return CPlatform::Current().Service<CRecordings>();
}

/// Fills a text field: cut to fit, and ended with a NUL.
template <size_t Size>
void PutText(char (&szField)[Size], const std::string& strText)
{
    norv::NStr::strcpy_x(szField, Size, strText.c_str());
}

/// Serves a call that has no effect here.
template <class... TArgs>
int32_t Accept(const char* szName, TArgs... args)
{
    return CPlatform::Serve(
        szName, [] { return ZORVA_OK; }, args...);
}

} // namespace StandIn
