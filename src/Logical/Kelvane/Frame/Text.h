#pragma once

#include <norv/NStr.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Kelvane
{

/// Fills a text field of a platform record: cut to fit, and always ended with a NUL. Null is an empty text.
template <size_t Size>
void CopyText(char (&szField)[Size], const char* szText)
{
    norv::NStr::strcpy_x(szField, Size, szText != nullptr ? szText : "");
}

template <size_t Size>
void CopyText(char (&szField)[Size], const std::string& strText)
{
    CopyText(szField, strText.c_str());
}

/// A text from outside, up to its first NUL and never past `nCapacity` bytes.
inline std::string_view ViewText(const char* pText, size_t nCapacity)
{
    const char* pEnd = std::char_traits<char>::find(pText, nCapacity, '\0');
    return {pText, pEnd != nullptr ? static_cast<size_t>(pEnd - pText) : nCapacity};
}

/// A text field from outside, up to its first NUL and never past the field.
template <size_t Size>
std::string ReadText(const char (&szField)[Size])
{
    return std::string(ViewText(szField, Size));
}

/// The device's share of a channel id: what stands before the first '$'.
std::string DevicePartOf(const std::string& strChannelId);

/// A begin and an end as the platform wants them in one text: "30-600".
std::string RangeText(int64_t tBegin, int64_t tEnd);

/// Timeline seconds as the user interface shows them: "2024-03-05 14:07:09".
std::string TimeText(int64_t tTime);

/// The text without the bytes that begin no valid UTF-8 sequence. Unlike a conversion with Boost it keeps the byte
/// after an incomplete sequence, which may be a separator or a dot.
std::string ValidUtf8(std::string_view strText);

} // namespace Kelvane
