#pragma once

#include <cstdlib>
#include <memory>
#include <type_traits>

namespace Kelvane
{

struct FreeDeleter
{
    void operator()(void* pMemory) const { std::free(pMemory); }
};

/// Owns a platform answer on the C runtime's heap, whether we or the platform allocated it.
template <class TAnswer>
using AnswerBuffer = std::unique_ptr<TAnswer, FreeDeleter>;

/// A zeroed answer for the platform to fill; null when memory has run out.
template <class TAnswer>
AnswerBuffer<TAnswer> AllocateAnswer()
{
    static_assert(std::is_trivial_v<TAnswer>);
    return AnswerBuffer<TAnswer>(static_cast<TAnswer*>(std::calloc(1, sizeof(TAnswer))));
}

} // namespace Kelvane
