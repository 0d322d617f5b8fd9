#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace norv::Json
{

/// A node of a parsed text. Copies are cheap and keep the whole text alive.
class Value
{
public:
    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    /// True for a whole number that fits 32 bits.
    bool isInt() const;
    /// True for a number that fits 32 bits once its fraction is dropped.
    bool isConvertibleToInt() const;
    bool isMember(const char* szName) const;
    /// The number of elements of an array; 0 for anything else.
    uint32_t size() const;

    // A member or element that is not there is null.
    Value operator[](const std::string& strName) const;
    Value operator[](uint32_t iIndex) const;

    // These throw for a value of another type: ask first.
    /// A number that `isConvertibleToInt`, its fraction dropped as a conversion to int drops it.
    int32_t asInt() const;
    std::string asString() const;

private:
    friend class Reader;
    std::shared_ptr<const void> m_pNode;
};

class Reader
{
public:
    /// False when the text is not JSON. Promises no limit on nesting.
    bool parse(const std::string& strText, Value& root) const;
};

} // namespace norv::Json
