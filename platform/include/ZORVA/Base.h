#pragma once

// Conventions of the platform client library and of its analysis library:
//  - The first argument of every call is the platform handle; a call bound to a playback has the media-session id
//    second. The result is 0 for success and the platform's error code otherwise.
//  - Records are fixed C layouts, zero wherever nothing is said. Their texts end with a NUL.
//  - Times are UTC seconds, except for cloud storage, where they are seconds from the start of the record file.
//  - Callbacks come on the library's own threads; collectors are called inside the call that takes them.

#include <cstdint>

constexpr int32_t ZORVA_OK = 0;

/// Receives the answer of a query. `iType` says what `pData` points to; the data is valid during the call only.
using ZORVA_Collector = void (*)(int32_t iType, const void* pData, int64_t nValue, void* pUser);
