#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

namespace Kelvane::Testing
{

/// The positions of virtual operations that follow their interface's destructor, which counts as one position.
/// Reads member pointers as GCC and Clang lay them out on x86-64, where a destructor takes two entries of the table.
template <class... TMembers>
std::vector<size_t> SlotsOf(TMembers... pMembers)
{
    const auto slotOf = [](auto pMember)
    {
        uintptr_t nOffsetPlusOne = 0;
        std::memcpy(&nOffsetPlusOne, &pMember, sizeof(nOffsetPlusOne));
        return nOffsetPlusOne / sizeof(void*) - 1;
    };
    return {slotOf(pMembers)...};
}

/// The numbers from the first to the last, both included.
inline std::vector<size_t> SlotRange(size_t nFirst, size_t nLast)
{
    std::vector<size_t> vecSlots(nLast - nFirst + 1);
    std::iota(vecSlots.begin(), vecSlots.end(), nFirst);
    return vecSlots;
}

} // namespace Kelvane::Testing
