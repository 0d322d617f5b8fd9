#include "Playback/AnalyseRules.h"

#include <norv/Json.h>

#include <algorithm>
#include <string>

namespace Kelvane
{
namespace
{

using norv::Json::Value;

/// Rules themselves nest six deep.
constexpr int32_t MaxNesting = 64;

constexpr uint32_t RuleNameMark = 81;
constexpr int64_t RuleNameRowSize = 16;

constexpr int32_t ExpiryCount = 30;
constexpr int32_t ExpiryMs = 2000;

/// Asked before the reader sees the text, which may recurse once for each level.
bool NestsTooDeep(std::string_view strText)
{
    int64_t nDepth = 0;
    bool bInString = false;
    for (size_t i = 0; i < strText.size() && nDepth <= MaxNesting; ++i)
    {
        const char c = strText[i];
        if (c == '"')
        {
            bInString = !bInString;
        }
        else if (bInString)
        {
            i += c == '\\' ? 1 : 0;
        }
        else if (c == '[' || c == '{')
        {
            ++nDepth;
        }
        else if (c == ']' || c == '}')
        {
            --nDepth;
        }
    }
    return nDepth > MaxNesting;
}

// Each of the following is false when it meets a value of the wrong type.

bool ReadPoints(const Value& region, IvsAnalyseRule& struRule)
{
    struRule.iPointCount = std::min(region.size(), static_cast<uint32_t>(struRule.struPoints.size()));
    for (uint32_t i = 0; i < struRule.iPointCount; ++i)
    {
        const Value x = region[i][0];
        const Value y = region[i][1];
        if (!x.isConvertibleToInt() || !y.isConvertibleToInt())
        {
            return false;
        }
        struRule.struPoints[i] = {x.asInt(), y.asInt()};
    }
    return region.isArray();
}

/// A member that is not there leaves the text as it is.
bool ReadOptionalText(const Value& element, const char* szMember, std::string& strText)
{
    if (element[szMember].isString())
    {
        strText = element[szMember].asString();
        return true;
    }
    return !element.isMember(szMember);
}

bool ReadType(const Value& element, IvsAnalyseRule& struRule)
{
    std::string strType;
    if (!ReadOptionalText(element, "Type", strType))
    {
        return false;
    }
    if (strType == "CongestionDetection")
    {
        struRule.iRuleType = IvsRuleType::CongestionDetection;
    }
    else if (strType == "VehicleLimitDetection")
    {
        struRule.iRuleType = IvsRuleType::VehicleLimitDetection;
    }
    return true;
}

bool ApplyElement(const Value& element, size_t nIndex, std::vector<IvsAnalyseRule>& vecRules)
{
    if (element.isNull())
    {
        return true;
    }
    std::string strClass;
    if (!ReadOptionalText(element, "Class", strClass) || strClass != "VehiclesDistri")
    {
        return false;
    }

    const Value config = element["Config"];
    const Value region = config["DetectRegion"];
    if (region.isNull())
    {
        return config.isNull() || config.isObject();
    }

    vecRules.resize(std::max(vecRules.size(), nIndex + 1));
    IvsAnalyseRule& struRule = vecRules[nIndex];
    return ReadPoints(region, struRule) && ReadOptionalText(element, "Name", struRule.strName) &&
           ReadType(element, struRule);
}

uint32_t ReadUint16(const uint8_t* pBytes)
{
    return pBytes[0] | static_cast<uint32_t>(pBytes[1]) << 8;
}

} // namespace

std::optional<std::vector<IvsAnalyseRule>> ApplyRuleText(std::string_view strText, std::vector<IvsAnalyseRule> vecRules)
{
    Value root;
    if (NestsTooDeep(strText) || !norv::Json::Reader().parse(std::string(strText), root))
    {
        return std::nullopt;
    }
    const Value elements = root["VideoAnalyseRule"];
    if (!elements.isArray())
    {
        return std::nullopt;
    }
    for (uint32_t i = 0; i < elements.size(); ++i)
    {
        if (!ApplyElement(elements[i], i, vecRules))
        {
            return std::nullopt;
        }
    }
    return vecRules;
}

std::vector<uint32_t> ReadRuleNumbers(const uint8_t* pData, int32_t iLength)
{
    std::vector<uint32_t> vecNumbers;
    if (iLength > RuleNameRowSize && ReadUint16(pData) == RuleNameMark)
    {
        for (int64_t nRow = RuleNameRowSize; nRow + 1 < iLength; nRow += RuleNameRowSize)
        {
            vecNumbers.push_back(ReadUint16(pData + nRow));
        }
    }
    return vecNumbers;
}

bool CRuleExpiry::CountText(uint32_t iNowTick)
{
    // The count has only to pass the limit once, and must not overflow.
    m_iParseCount = std::min(m_iParseCount, ExpiryCount) + 1;
    const bool bTooOld =
        m_iParseTick != 0 && m_iParseCount > 1 && static_cast<int32_t>(iNowTick - m_iParseTick) >= ExpiryMs;
    if (m_iParseCount != ExpiryCount && !bTooOld)
    {
        return false;
    }
    m_iParseTick = 0;
    return true;
}

void CRuleExpiry::Renew(uint32_t iNowTick)
{
    m_iParseCount = 0;
    m_iParseTick = iNowTick;
}

} // namespace Kelvane
