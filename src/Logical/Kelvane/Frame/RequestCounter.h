#pragma once

#include <norv/NAtomic.h>

#include <cstdint>

namespace Kelvane
{

/// Numbers the requests of one kind, from 1, so that a late answer can be told from the current one.
class CRequestCounter
{
public:
    uint32_t Next() { return static_cast<uint32_t>(m_iLatest.Increment()); }

    /// Ask under the lock that files the answer: asked earlier, a newer request can slip in between.
    bool IsCurrent(uint32_t iNumber) const { return static_cast<uint32_t>(m_iLatest.Get()) == iNumber; }

private:
    norv::NAtomic m_iLatest;
};

} // namespace Kelvane
