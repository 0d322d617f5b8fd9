/*
 * Tests how rule text changes a list of stored rules, how rule numbers are read from raw bytes,
 * and when rules expire. The small builders nest: `WithRegion` makes an `Element`, and `Text`
 * wraps elements into a whole document. `Apply` runs such a document against one known rule and
 * flattens the outcome into a string, so that a case is just a pair of input and expected text.
 */
#include "Playback/AnalyseRules.h"

#include <gmock/gmock.h>

namespace Kelvane::Testing
{
namespace
{

using testing::ElementsAre;

// A member without its outer braces, so that cases can join more members to it. Its points print
// as "1,2 3,-4".
const std::string Region = R"("Config":{"DetectRegion":[[1,2],[3,-4]]})";

// `strMembers` must not be empty, since a comma always precedes it.
std::string Element(const std::string& strMembers)
{
    return R"({"Class":"VehiclesDistri",)" + strMembers + "}";
}

std::string WithRegion(const std::string& strRegion)
{
    return Element(R"("Config":{"DetectRegion":)" + strRegion + "}");
}

std::string Text(const std::string& strElements)
{
    return R"({"VideoAnalyseRule":[)" + strElements + "]}";
}

/// Applies the text to one stored rule, and describes each rule as "name type number points;".
std::string Apply(const std::string& strText)
{
    // Each field has a recognisable value, so the output shows which ones the text replaced: an
    // untouched rule prints as "old 1 7 9,9;".
    IvsAnalyseRule struStored;
    struStored.strName = "old";
    struStored.iRuleType = 1;
    struStored.iRuleId = 7;
    struStored.iPointCount = 1;
    struStored.struPoints[0] = {9, 9};

    const auto vecRules = ApplyRuleText(strText, {struStored});
    if (!vecRules)
    {
        return "malformed";
    }
    std::ostringstream text;
    for (const IvsAnalyseRule& struRule : *vecRules)
    {
        text << struRule.strName << " " << struRule.iRuleType << " " << static_cast<int32_t>(struRule.iRuleId);
        for (uint32_t i = 0; i < struRule.iPointCount; ++i)
        {
            const auto [x, y] = struRule.struPoints[i];
            text << " " << x << "," << y;
        }
        text << ";";
    }
    return text.str();
}

TEST(AnalyseRulesTest, EachElementUpdatesTheRuleAtItsIndex)
{
    const std::string strBrackets(100, '[');
    // The two nulls keep rule 0 and pad the list, so the third element lands on index 2; new rules
    // have an empty name and id -1. Elements without a region change nothing, not even the name,
    // and add no rule, while an empty region removes the points. Fractions are cut towards zero:
    // 10.7 gives 10 and -20.9 gives -20. Only eight points are kept, and what follows them is not
    // examined. Brackets inside a name are text, not nesting.
    const std::pair<std::string, std::string> cases[] = {
        {"", "old 1 7 9,9;"},
        {Element(Region), "old 1 7 1,2 3,-4;"},
        {Element(Region + R"(,"Name":"A","Type":"VehicleLimitDetection")"), "A 0 7 1,2 3,-4;"},
        {Element(Region + R"(,"Type":"Other")"), "old 1 7 1,2 3,-4;"},
        {"null,null," + Element(Region + R"(,"Type":"CongestionDetection")"), "old 1 7 9,9; 0 -1; 1 -1 1,2 3,-4;"},
        {Element(R"("Name":"A")") + "," + Element(R"("Config":{})") + "," + WithRegion("null"), "old 1 7 9,9;"},
        {WithRegion("[]"), "old 1 7;"},
        {WithRegion("[[10.0,20.0],[10.7,-20.9],[2147483647.5,-2147483648.5],[1e1,0.2e1]]"),
         "old 1 7 10,20 10,-20 2147483647,-2147483648 10,2;"},
        {WithRegion("[[1,1],[2,2],[3,3],[4,4],[5,5],[6,6],[7,7],[8,8],[9,9],0]"),
         "old 1 7 1,1 2,2 3,3 4,4 5,5 6,6 7,7 8,8;"},
        {Element(Region + R"(,"Name":"\")" + strBrackets + "\""), "\"" + strBrackets + " 1 7 1,2 3,-4;"},
    };
    for (const auto& [strElements, strRules] : cases)
    {
        EXPECT_EQ(Apply(Text(strElements)), strRules) << strElements;
    }
}

TEST(AnalyseRulesTest, OneFaultDiscardsTheWholeText)
{
    for (const char* szText : {"", "{", "[]", "5", "{}", R"({"VideoAnalyseRule":{}})"})
    {
        EXPECT_EQ(Apply(szText), "malformed") << szText;
    }
    // The number faults lie just outside 32 bits: 2147483648 is one too many, and -2147483649.5 is
    // still too low once its fraction is cut. The last case nests 100000 arrays in a member that
    // is not otherwise used.
    const std::string faults[] = {
        R"({"Class":"Other",)" + Region + "}",
        R"({"Class":1})",
        "{" + Region + "}",
        "5",
        Element(R"("Config":[])"),
        Element(Region + R"(,"Name":5)"),
        Element(Region + R"(,"Type":{})"),
        WithRegion("{}"),
        WithRegion("[1,2]"),
        WithRegion("[[1]]"),
        WithRegion(R"([["1",2]])"),
        WithRegion("[[1,2147483648]]"),
        WithRegion("[[2147483648.0,1]]"),
        WithRegion("[[1,-2147483649.5]]"),
        WithRegion("[[1,[2]]]"),
        WithRegion("[[{},2]]"),
        WithRegion("[[1,true]]"),
        WithRegion("[[1e999,2]]"),
        Element(R"("Other":)" + std::string(100000, '[') + std::string(100000, ']')),
    };
    for (const std::string& strFault : faults)
    {
        // A good element comes first, so a reader that applied elements as it went would show its
        // points here instead of "malformed".
        EXPECT_EQ(Apply(Text(Element(Region) + "," + strFault)), "malformed") << strFault.substr(0, 100);
    }
}

TEST(AnalyseRulesTest, RuleNumbersAreReadWithinTheLength)
{
    // Each number takes two bytes, the low one first: 200 + 1 * 256 = 456. A length of 33 cuts
    // that number in half, so it is left out, and 17 does the same to the first.
    std::vector<uint8_t> vecData(34);
    vecData[0] = 81;
    vecData[16] = 5;
    vecData[32] = 200;
    vecData[33] = 1;
    EXPECT_THAT(ReadRuleNumbers(vecData.data(), 34), ElementsAre(5, 456));
    EXPECT_THAT(ReadRuleNumbers(vecData.data(), 33), ElementsAre(5));
    EXPECT_THAT(ReadRuleNumbers(vecData.data(), 17), ElementsAre());
    // A change in the leading bytes alone makes the data yield no numbers, although the length
    // still fits.
    vecData[1] = 1;
    EXPECT_THAT(ReadRuleNumbers(vecData.data(), 34), ElementsAre());
}

TEST(AnalyseRulesTest, RulesExpireByAgeFromTheSecondBadTextOn)
{
    CRuleExpiry expiry;
    expiry.Renew(0xFFFFFF00); // The tick count is about to wrap.
    // The first bad text does not expire the rules, however old they are.
    EXPECT_FALSE(expiry.CountText(9000));
    // `Renew` came 0x100 ticks before the wrap, so this tick is an age of 1999 and the next one of
    // exactly 2000, where the rules expire. The unsigned difference has to survive the wrap.
    EXPECT_FALSE(expiry.CountText(1999 - 0x100));
    EXPECT_TRUE(expiry.CountText(2000 - 0x100));
    // Expiry is reported once; later bad texts give false again.
    EXPECT_FALSE(expiry.CountText(9000));
}

TEST(AnalyseRulesTest, RulesExpireOnceWithTheThirtiethBadText)
{
    CRuleExpiry expiry;
    expiry.Renew(1000);
    for (int32_t i = 1; i < 100; ++i)
    {
        // The tick stays at 1000, so the age is 0 throughout and only the count can expire the
        // rules: true for text 30, false for 29 and for 31.
        EXPECT_EQ(expiry.CountText(1000), i == 30) << i;
    }
}

} // namespace
} // namespace Kelvane::Testing
