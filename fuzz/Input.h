#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

namespace Kelvane::Fuzz
{

// The channel of every scene, and a time on its timeline around which things happen.
constexpr char DeviceId[] = "dev1";
constexpr char ChannelId[] = "dev1$1$0$3";
constexpr int64_t SceneTime = 1'709'251'200;
constexpr int64_t ZoneSeconds = 8 * 3600;
constexpr int64_t DaySeconds = 24 * 3600;

/// Turns a fuzzer's bytes into values. Any value can come, but most are such as the plugin compares with something.
/// Once the bytes are used up, every value is 0, empty or the first choice.
class CInput
{
public:
    CInput(const uint8_t* pData, size_t nSize) : m_bytes(pData, nSize) {}

    bool HasMore() { return m_bytes.remaining_bytes() != 0; }
    bool Flag() { return m_bytes.ConsumeBool(); }
    bool Rarely();
    size_t UpTo(size_t nMost) { return m_bytes.ConsumeIntegralInRange<size_t>(0, nMost); }

    int64_t Number();
    /// Near the scene's time, on the timeline or in UTC; rarely any number.
    int64_t Time();
    /// One of the codes, rarely any number.
    int32_t Code(std::initializer_list<int32_t> codes);
    /// Of a platform call: mostly success.
    int32_t Result();
    std::string Text();

    /// A text that fills its buffer has no NUL.
    void FillText(char* pBuffer, size_t nSize);

    /// Gives each number or text field a value.
    template <class... TFields>
    void Fill(TFields&... fields)
    {
        (FillOne(fields), ...);
    }

    /// Zeroed, or without any NUL so that a text read past its field comes out too long.
    template <class TRecord>
    TRecord Blank()
    {
        TRecord struRecord;
        std::memset(&struRecord, Flag() ? '7' : 0, sizeof(struRecord));
        return struRecord;
    }

    /// A few items that `make` gives, on the heap and with no room to spare, so that a read beyond them is caught.
    template <class TMake>
    auto Items(TMake make)
    {
        std::vector<decltype(make())> vecItems(UpTo(MostItems));
        std::generate(vecItems.begin(), vecItems.end(), make);
        return vecItems;
    }

    /// For items in a buffer of the plugin's, which knows its size: rarely any number.
    int32_t AnyCount(size_t nItems) { return static_cast<int32_t>(Rarely() ? Number() : static_cast<int64_t>(nItems)); }

    /// For items whose count the plugin has to believe: rarely negative, but never too large.
    int32_t TrueCount(size_t nItems) { return std::min(AnyCount(nItems), static_cast<int32_t>(nItems)); }

    /// The pointer, rarely null.
    template <class T>
    T* OrNull(T* pValue)
    {
        return Rarely() ? nullptr : pValue;
    }

private:
    static constexpr size_t MostItems = 7;

    template <class T>
    void FillOne(T& value)
    {
        static_assert(std::is_integral_v<T>);
        value = static_cast<T>(Number());
    }

    template <size_t Size>
    void FillOne(char (&szField)[Size])
    {
        FillText(szField, Size);
    }

    void FillOne(std::string& strText) { strText = Text(); }

    FuzzedDataProvider m_bytes;
};

} // namespace Kelvane::Fuzz
