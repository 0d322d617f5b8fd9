#pragma once

// Counts and numbers from outside can be anything. These keep what is done with them defined.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace Kelvane
{

/// An array from outside, to loop over. Its count is held to 0 and to the capacity, and a null array is empty.
template <class T>
class CBoundedArray
{
public:
    CBoundedArray(const T* pItems, int64_t nCount, int64_t nCapacity = std::numeric_limits<int64_t>::max())
        : m_pItems(pItems),
          m_nSize(pItems != nullptr ? static_cast<size_t>(std::clamp<int64_t>(nCount, 0, nCapacity)) : 0)
    {
    }

    const T* begin() const { return m_pItems; }
    const T* end() const { return m_pItems + m_nSize; }
    size_t size() const { return m_nSize; }

private:
    const T* m_pItems;
    size_t m_nSize;
};

/// The first `nCount` items of an array field.
template <class T, size_t Capacity>
CBoundedArray<T> FirstItems(const T (&items)[Capacity], int64_t nCount)
{
    return {items, nCount, static_cast<int64_t>(Capacity)};
}

// Sums, differences and products that stop at the ends of the range instead of overflowing.

constexpr int64_t SaturatingAdd(int64_t nLeft, int64_t nRight)
{
    using Limits = std::numeric_limits<int64_t>;
    return nRight > 0 ? std::min(nLeft, Limits::max() - nRight) + nRight
                      : std::max(nLeft, Limits::min() - nRight) + nRight;
}

constexpr int64_t SaturatingSubtract(int64_t nLeft, int64_t nRight)
{
    using Limits = std::numeric_limits<int64_t>;
    return nRight > 0 ? std::max(nLeft, Limits::min() + nRight) - nRight
                      : std::min(nLeft, Limits::max() + nRight) - nRight;
}

/// `nFactor` is above 0.
constexpr int64_t SaturatingScale(int64_t nValue, int64_t nFactor)
{
    using Limits = std::numeric_limits<int64_t>;
    if (nValue > Limits::max() / nFactor)
    {
        return Limits::max();
    }
    return nValue < Limits::min() / nFactor ? Limits::min() : nValue * nFactor;
}

/// Truncated toward zero and held to the range. What is not a number gives 0.
inline int32_t TruncateToInt32(double dValue)
{
    using Limits = std::numeric_limits<int32_t>;
    return std::isnan(dValue) ? 0 : static_cast<int32_t>(std::clamp<double>(dValue, Limits::min(), Limits::max()));
}

} // namespace Kelvane
