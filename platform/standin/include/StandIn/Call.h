#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace StandIn
{

/// One call into the platform library. Its arguments are counted from 0, which is the platform handle.
class CCall
{
public:
    /// Texts and records that are passed by pointer to const are copied; of other pointers only the value is kept.
    template <class... TArgs>
    explicit CCall(const char* szName, TArgs... args) : m_strName(szName), m_vecArguments{Capture(args)...}
    {
    }

    const std::string& Name() const { return m_strName; }
    size_t ArgumentCount() const { return m_vecArguments.size(); }

    /// A whole number, or the value of a pointer.
    int64_t Int(size_t nIndex) const { return m_vecArguments.at(nIndex).nValue; }
    double Float(size_t nIndex) const { return m_vecArguments.at(nIndex).dValue; }
    const std::string& Text(size_t nIndex) const { return m_vecArguments.at(nIndex).strBytes; }
    /// Whether the argument is a pointer, whatever its value: under Wine a heap may lie below 4 GiB.
    bool IsPointer(size_t nIndex) const { return m_vecArguments.at(nIndex).bPointer; }

    template <class TRecord>
    TRecord Record(size_t nIndex) const
    {
        const std::string& strBytes = Text(nIndex);
        if (strBytes.size() != sizeof(TRecord))
        {
            throw std::logic_error("argument " + std::to_string(nIndex) + " of " + m_strName + " is no such record");
        }
        TRecord struRecord;
        std::memcpy(&struRecord, strBytes.data(), sizeof(TRecord));
        return struRecord;
    }

    /// A pointer to data or to a function. What it points to is there only during the call.
    template <class TPointer>
    TPointer Pointer(size_t nIndex) const
    {
        return reinterpret_cast<TPointer>(static_cast<intptr_t>(Int(nIndex))); // NOLINT(performance-no-int-to-ptr)
    }

private:
    struct Argument
    {
        int64_t nValue = 0;
        double dValue = 0;
        std::string strBytes;
        bool bPointer = false;
    };

    template <class T>
    static Argument Capture(T value)
    {
        if constexpr (std::is_floating_point_v<T>)
        {
            return {0, value, {}};
        }
        else if constexpr (std::is_pointer_v<T>)
        {
            return {reinterpret_cast<intptr_t>(value), 0, value != nullptr ? BytesOf(value) : std::string(), true};
        }
        else
        {
            return {static_cast<int64_t>(value), 0, {}};
        }
    }

    template <class T>
    static std::string BytesOf([[maybe_unused]] T* pValue)
    {
        if constexpr (std::is_same_v<T, const char>)
        {
            return pValue;
        }
        else if constexpr (std::is_const_v<T> && std::is_class_v<T>)
        {
            return {reinterpret_cast<const char*>(pValue), sizeof(T)};
        }
        else
        {
            return {};
        }
    }

    std::string m_strName;
    std::vector<Argument> m_vecArguments;
};

} // namespace StandIn
