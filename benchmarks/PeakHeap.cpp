// Counts the heap by standing in front of the C library's allocator, which every library of the process then calls.

#include "Bench.h"

#include <malloc.h>

#include <algorithm>

extern "C"
{
void* __libc_malloc(size_t nSize);
void* __libc_calloc(size_t nCount, size_t nSize);
void* __libc_realloc(void* pBlock, size_t nSize);
void __libc_free(void* pBlock);
}

namespace
{

struct HeapUse
{
    int64_t nNow = 0;
    int64_t nPeak = 0;
};

/// Null while nothing is counted.
thread_local HeapUse* g_pUse = nullptr;

void* Count(void* pBlock, int64_t nSign)
{
    if (g_pUse != nullptr)
    {
        g_pUse->nNow += nSign * static_cast<int64_t>(malloc_usable_size(pBlock));
        g_pUse->nPeak = std::max(g_pUse->nPeak, g_pUse->nNow);
    }
    return pBlock;
}

} // namespace

void* malloc(size_t nSize) noexcept
{
    return Count(__libc_malloc(nSize), 1);
}

void* calloc(size_t nCount, size_t nSize) noexcept
{
    return Count(__libc_calloc(nCount, nSize), 1);
}

void* realloc(void* pBlock, size_t nSize) noexcept
{
    return Count(__libc_realloc(Count(pBlock, -1), nSize), 1);
}

void free(void* pBlock) noexcept
{
    __libc_free(Count(pBlock, -1));
}

int64_t Kelvane::Bench::PeakHeapOf(const std::function<void()>& run)
{
    HeapUse use;
    g_pUse = &use;
    run();
    g_pUse = nullptr;
    return use.nPeak;
}
