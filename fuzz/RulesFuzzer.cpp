// The analysis data of a stream. Each line of the input arrives as a rule text and as rule-name rows.

#include "Scene.h"

#include <ZORVA/IntelligentVideo.h>

namespace Kelvane::Fuzz
{

void Run(const uint8_t* pData, size_t nSize)
{
    CScene scene;
    IPlayback& playback = scene.CreatePlayback();
    const PlaybackCallbacks struCallbacks = scene.StartStream(playback);

    const uint8_t* const pEnd = pData + nSize;
    while (pData != pEnd)
    {
        // A copy, so that a read past the line is caught.
        const std::vector<uint8_t> vecLine(pData, std::find(pData, pEnd, '\n'));
        pData += std::min(vecLine.size() + 1, static_cast<size_t>(pEnd - pData));
        for (const int32_t iType : {ZORVA_IvsDataType::Rules, ZORVA_IvsDataType::RuleNames})
        {
            struCallbacks.pfnIvsData(vecLine.data(), iType, static_cast<int32_t>(vecLine.size()), 1, 0,
                                     struCallbacks.pIvsDataUser);
        }
        scene.RunAll();

        std::vector<IvsAnalyseRule> vecRules;
        playback.GetAnalyseRules(&vecRules);
        for (const IvsAnalyseRule& struRule : vecRules)
        {
            Require(struRule.iPointCount <= struRule.struPoints.size(), "a rule to have the points that it counts");
        }
    }
}

} // namespace Kelvane::Fuzz
