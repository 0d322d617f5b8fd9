/*
 * Draws numbers, times, codes and texts from the fuzzer's bytes, leaning towards values near the
 * scene's own. A draw usually picks a kind first and then a value of that kind. All draws eat from
 * the same bytes, so their order decides what an input means.
 */
#include "Input.h"

#include <limits>

namespace Kelvane::Fuzz
{
namespace
{

using Limits32 = std::numeric_limits<int32_t>;
using Limits64 = std::numeric_limits<int64_t>;

constexpr size_t LongestText = 2000; // Longer than any text field.

} // namespace

bool CInput::Rarely()
{
    // True for one value in 16, and false once the bytes are used up.
    return UpTo(15) == 15;
}

int64_t CInput::Number()
{
    const size_t nKind = UpTo(15);
    switch (nKind)
    {
    case 12:
        return m_bytes.ConsumeIntegral<int8_t>();
    case 13:
        return m_bytes.PickValueInArray<int64_t>({Limits32::min(), Limits32::max(), Limits64::min(), Limits64::max()});
    case 14:
        // Where the ends of the range come to lie once the zone has been added.
        return m_bytes.PickValueInArray<int64_t>({Limits64::max() - ZoneSeconds, Limits64::max() - ZoneSeconds + 1});
    case 15:
        return m_bytes.ConsumeIntegral<int64_t>();
    default:
        return static_cast<int64_t>(nKind % 4);
    }
}

int64_t CInput::Time()
{
    const size_t nKind = UpTo(7);
    if (nKind >= 6)
    {
        return Number();
    }
    const int64_t nStep = nKind % 3 == 2 ? DaySeconds : 1;
    // Kinds 0 to 2 lie on the timeline and 3 to 5 in UTC; 2 and 5 move by days, the others by
    // seconds, from 4 back to 11 ahead.
    return SceneTime - (nKind < 3 ? 0 : ZoneSeconds) + nStep * (static_cast<int64_t>(UpTo(15)) - 4);
}

int32_t CInput::Code(std::initializer_list<int32_t> codes)
{
    return Rarely() ? static_cast<int32_t>(Number()) : codes.begin()[UpTo(codes.size() - 1)];
}

int32_t CInput::Result()
{
    return Rarely() ? m_bytes.ConsumeIntegral<int32_t>() : 0;
}

std::string CInput::Text()
{
    switch (UpTo(8))
    {
    case 0:
        return {};
    case 1:
    case 2:
        return ChannelId;
    case 3:
        return std::to_string(Number());
    case 4:
        return std::to_string(Time());
    case 5:
    {
        const std::string strPiece = m_bytes.ConsumeBytesAsString(1 + UpTo(3));
        const size_t nLength = UpTo(300);
        std::string strText;
        // The piece is empty when no bytes are left, and without that test the loop would never
        // end.
        while (!strPiece.empty() && strText.size() < nLength)
        {
            strText += strPiece;
        }
        return strText;
    }
    case 6:
        return std::string(LongestText, '7');
    case 7:
        return m_bytes.PickValueInArray({"..", "../up", "..\\up", "/", "C:", "%s%n", "\xF0\x9F\x8E\xA5", "\xF0\x9F"});
    default:
        return m_bytes.ConsumeBytesAsString(UpTo(15));
    }
}

void CInput::FillText(char* pBuffer, size_t nSize)
{
    const std::string strText = Text();
    // A shorter text takes its NUL along and leaves the rest of the field as it was.
    std::memcpy(pBuffer, strText.c_str(), std::min(nSize, strText.size() + 1));
}

} // namespace Kelvane::Fuzz
