// Rule data on its way from the platform's callback to the host.

#include "Support/PlaybackTest.h"

#include <optional>

namespace Kelvane::Testing
{
namespace
{

const std::string OneRule = R"({"VideoAnalyseRule":[{"Class":"VehiclesDistri","Config":{"DetectRegion":[[1,2]]}}]})";

class RuleDataTest : public PlaybackTest
{
protected:
    RuleDataTest()
    {
        StartStream();
        struCallbacks = Callbacks();
    }

    void Send(int32_t iType, const std::string& strData, int32_t iValue = 1, std::optional<int32_t> iLength = {})
    {
        // Without a terminator, so that a read past the length shows.
        const std::vector<uint8_t> vecData(strData.begin(), strData.end());
        struCallbacks.pfnIvsData(vecData.data(), iType, iLength.value_or(static_cast<int32_t>(vecData.size())), iValue,
                                 0, struCallbacks.pIvsDataUser);
    }

    void SendBadTexts(int32_t iCount)
    {
        for (int32_t i = 0; i < iCount; ++i)
        {
            Send(5, "{");
        }
    }

    std::vector<IvsAnalyseRule> Rules()
    {
        std::vector<IvsAnalyseRule> vecRules(3);
        EXPECT_TRUE(pPlayback->GetAnalyseRules(&vecRules));
        return vecRules;
    }

    std::vector<int64_t> RuleNameCalls()
    {
        RunAll();
        std::vector<int64_t> vecValues;
        for (const StandIn::CCall& call : platform.Calls("ZORVA_SetRuleNameConfig"))
        {
            vecValues.push_back(call.Int(2));
        }
        return vecValues;
    }

    PlaybackCallbacks struCallbacks{};
};

TEST_F(RuleDataTest, OnlyRuleTextWithAValueAndALengthIsParsed)
{
    Send(5, OneRule, 0);
    Send(6, OneRule);
    Send(5, OneRule, 1, -1);
    struCallbacks.pfnIvsData(nullptr, 5, 10, 1, 0, struCallbacks.pIvsDataUser);
    EXPECT_THAT(Rules(), IsEmpty());

    Send(5, OneRule + std::string("\0rest", 5));
    EXPECT_EQ(Rules().size(), 1U);
    pPlayback->SetIvsRuleEnable(1);
    EXPECT_EQ(pPlayback->GetIvsRuleEnable(), 1);
    pPlayback->SetIvsRuleEnable(0);
    EXPECT_THAT(Rules(), IsEmpty());
    Send(5, OneRule);
    EXPECT_EQ(Rules().size(), 1U);

    pPlayback.reset();
    Send(5, OneRule);
}

TEST_F(RuleDataTest, RowsNumberTheRulesAndPutOffTheirExpiry)
{
    Send(5, OneRule);
    std::string strRows(48, '\0');
    strRows[0] = 81;
    strRows[16] = 5;
    strRows[32] = 6;
    // The first bad text after rows never expires the rules, however long it took.
    for (int32_t i = 0; i < 40; ++i)
    {
        SendBadTexts(1);
        Send(16, strRows);
    }
    ASSERT_EQ(Rules().size(), 1U);
    EXPECT_EQ(Rules()[0].iRuleId, 5U);

    SendBadTexts(30);
    EXPECT_THAT(Rules(), IsEmpty());
}

TEST_F(RuleDataTest, RuleNamesFollowTheRulesOneTaskAtATime)
{
    Send(1, "other");
    EXPECT_THAT(RuleNameCalls(), IsEmpty());

    platform.FailNext("ZORVA_SetRuleNameConfig", 5);
    Send(5, OneRule);
    Send(5, OneRule);
    EXPECT_THAT(RuleNameCalls(), ElementsAre(0));
    EXPECT_TRUE(Logged(LogLevel::Error,
                       "iObjectHandle[" + std::to_string(iSession) + "],SetRuleNameConfig faild,bEnable = 0",
                       "Kelvane::CPlayback::HandleSetRuleNameConfig"));

    Send(5, OneRule);
    pPlayback->SetIvsRuleEnable(0);
    Send(1, "other");
    EXPECT_THAT(RuleNameCalls(), ElementsAre(0, 1));
}

} // namespace
} // namespace Kelvane::Testing
