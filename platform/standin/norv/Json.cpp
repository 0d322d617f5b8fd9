#include <norv/Json.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace norv::Json
{
namespace
{

const nlohmann::json& Node(const std::shared_ptr<const void>& pNode)
{
    static const nlohmann::json null;
    return pNode ? *static_cast<const nlohmann::json*>(pNode.get()) : null;
}

/// Whether a number is within the 32-bit range once its fraction is dropped.
bool FitsInt(const nlohmann::json& node)
{
    using Limits = std::numeric_limits<int32_t>;
    const double dWhole = std::trunc(node.get<double>());
    return dWhole >= Limits::min() && dWhole <= Limits::max();
}

} // namespace

bool Value::isNull() const
{
    return Node(m_pNode).is_null();
}

bool Value::isObject() const
{
    return Node(m_pNode).is_object();
}

bool Value::isArray() const
{
    return Node(m_pNode).is_array();
}

bool Value::isString() const
{
    return Node(m_pNode).is_string();
}

bool Value::isInt() const
{
    return isConvertibleToInt() && std::trunc(Node(m_pNode).get<double>()) == Node(m_pNode).get<double>();
}

bool Value::isConvertibleToInt() const
{
    const nlohmann::json& node = Node(m_pNode);
    return node.is_number() && FitsInt(node);
}

bool Value::isMember(const char* szName) const
{
    return Node(m_pNode).contains(szName);
}

uint32_t Value::size() const
{
    return isArray() ? static_cast<uint32_t>(Node(m_pNode).size()) : 0;
}

Value Value::operator[](const std::string& strName) const
{
    Value member;
    if (Node(m_pNode).contains(strName))
    {
        member.m_pNode = {m_pNode, &Node(m_pNode)[strName]};
    }
    return member;
}

Value Value::operator[](uint32_t iIndex) const
{
    Value element;
    if (iIndex < size())
    {
        element.m_pNode = {m_pNode, &Node(m_pNode)[iIndex]};
    }
    return element;
}

int32_t Value::asInt() const
{
    if (!isConvertibleToInt())
    {
        throw std::domain_error("the JSON value is no number within the 32-bit range");
    }
    return static_cast<int32_t>(Node(m_pNode).get<double>());
}

std::string Value::asString() const
{
    return Node(m_pNode).get<std::string>();
}

bool Reader::parse(const std::string& strText, Value& root) const
{
    const auto pRoot = std::make_shared<nlohmann::json>(nlohmann::json::parse(strText, nullptr, false));
    if (pRoot->is_discarded())
    {
        return false;
    }
    root.m_pNode = pRoot;
    return true;
}

} // namespace norv::Json
