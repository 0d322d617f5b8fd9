#pragma once

#include <cstdint>

namespace norv
{

namespace CodePage
{
constexpr int32_t Utf8 = 1;
constexpr int32_t Utf16 = 2;
} // namespace CodePage

class NCharsetConv
{
public:
    NCharsetConv(int32_t iFromCodePage, int32_t iToCodePage);
    void SetCP(int32_t iFromCodePage, int32_t iToCodePage);

    /// Converts a text and gives the number of bytes written, without a terminator.
    /// Gives -1 when the text is not valid, does not fit, or the pair of code pages is not supported.
    int32_t Conv(const char* pSource, int32_t iSourceBytes, char* pTarget, int32_t iTargetBytes) const;

private:
    int32_t m_iFromCodePage;
    int32_t m_iToCodePage;
};

} // namespace norv
