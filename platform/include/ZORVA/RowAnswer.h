#pragma once

#include <cstdint>

/// The head of an answer that the library allocates; its rows follow in the same block. The caller releases it with
/// `free`, also when it comes with an error code.
template <class TRow>
struct RowAnswer
{
    uint8_t byReserved[64];
    int32_t iCount;
    uint8_t byPadding[4];

    TRow* Rows() { return reinterpret_cast<TRow*>(this + 1); }
};
