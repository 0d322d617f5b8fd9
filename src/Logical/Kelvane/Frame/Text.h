#pragma once

#include <norv/NStr.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Kelvane
{

/// A text from outside, up to its first NUL and never past `nCapacity` bytes.
inline std::string_view ViewText(const char* pText, size_t nCapacity)
{
    const char* pEnd = std::char_traits<char>::find(pText, nCapacity, '\0');
    return {pText, pEnd != nullptr ? static_cast<size_t>(pEnd - pText) : nCapacity};
}

/// How many bytes of the text fit in `nRoom` without cutting a UTF-8 character: the text's length when it fits, else
/// `nRoom`, less the bytes of a character that it would cut. Bytes that are not UTF-8 count as they are.
size_t FittingLength(std::string_view strText, size_t nRoom);

/// Fills a text field of a platform record: cut to fit, after the last whole character, and always ended with a NUL.
/// Null is an empty text.
template <size_t Size>
void CopyText(char (&szField)[Size], const char* szText)
{
    static_assert(Size > 0);
    const char* szSource = szText != nullptr ? szText : "";
    // The bytes past the field show whether its last character goes on.
    const size_t nLength = FittingLength(ViewText(szSource, Size + 3), Size - 1);
    norv::NStr::strcpy_x(szField, nLength + 1, szSource);
}

template <size_t Size>
void CopyText(char (&szField)[Size], const std::string& strText)
{
    CopyText(szField, strText.c_str());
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
