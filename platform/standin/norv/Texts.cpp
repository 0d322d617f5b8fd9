#include <norv/NCharsetConv.h>
#include <norv/NStr.h>

#include <boost/locale/encoding_utf.hpp>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace norv
{

void NStr::strcpy_x(char* szTarget, size_t nSize, const char* szSource)
{
    if (nSize > 0)
    {
        const size_t nLength = strnlen(szSource, nSize - 1);
        std::memcpy(szTarget, szSource, nLength);
        szTarget[nLength] = '\0';
    }
}

void NStr::sprintf_x(char* szTarget, size_t nSize, const char* szFormat, ...)
{
    va_list values;
    va_start(values, szFormat);
    std::vsnprintf(szTarget, nSize, szFormat, values);
    va_end(values);
}

void NStr::itoa(char* szTarget, size_t nSize, int32_t iValue)
{
    sprintf_x(szTarget, nSize, "%d", iValue);
}

int32_t NStr::atoi(const char* szText)
{
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(std::strtoll(szText, nullptr, 10), Limits::min(), Limits::max()));
}

NCharsetConv::NCharsetConv(int32_t iFromCodePage, int32_t iToCodePage)
    : m_iFromCodePage(iFromCodePage), m_iToCodePage(iToCodePage)
{
}

void NCharsetConv::SetCP(int32_t iFromCodePage, int32_t iToCodePage)
{
    *this = NCharsetConv(iFromCodePage, iToCodePage);
}

int32_t NCharsetConv::Conv(const char* pSource, int32_t iSourceBytes, char* pTarget, int32_t iTargetBytes) const
{
    namespace conv = boost::locale::conv;
    if (m_iFromCodePage != CodePage::Utf8 || m_iToCodePage != CodePage::Utf16 || iSourceBytes < 0)
    {
        return -1;
    }
    try
    {
        const std::u16string strWide = conv::utf_to_utf<char16_t>(pSource, pSource + iSourceBytes, conv::stop);
        const size_t nBytes = strWide.size() * sizeof(char16_t);
        if (static_cast<int64_t>(nBytes) > iTargetBytes)
        {
            return -1;
        }
        std::copy_n(reinterpret_cast<const char*>(strWide.data()), nBytes, pTarget);
        return static_cast<int32_t>(nBytes);
    }
    catch (const conv::conversion_error&)
    {
        return -1;
    }
}

} // namespace norv
