#pragma once

#include <cstdint>

namespace Kelvane
{

/// What a download's callback gets as its user pointer. The platform may report on a download before its start has
/// given the sequence; the number of the start then tells which download is meant, however many are being started.
struct DownloadTicket
{
    void* pObjectTicket; ///< The manager's user pointer. That is a running number, which leaves the upper half free.
    uint32_t iStart;

    void* Pack() const { return ToPointer(reinterpret_cast<uintptr_t>(pObjectTicket) | uintptr_t{iStart} << HalfBits); }

    static DownloadTicket Unpack(void* pUser)
    {
        const auto nBits = reinterpret_cast<uintptr_t>(pUser);
        return {ToPointer(static_cast<uint32_t>(nBits)), static_cast<uint32_t>(nBits >> HalfBits)};
    }

private:
    static_assert(sizeof(void*) == 8);
    static constexpr int32_t HalfBits = 32;

    static void* ToPointer(uintptr_t nBits)
    {
        return reinterpret_cast<void*>(nBits); // NOLINT(performance-no-int-to-ptr)
    }
};

} // namespace Kelvane
