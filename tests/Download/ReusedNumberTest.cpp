// Every order of a few events on one download number, which the platform gives again once a download has ended: starts
// on two managers, the host's stops, destroys and the platform's reports, each start, stop and report with any of the
// later events inside it. KELVANE_DOWNLOAD_STEPS sets the longest order, 4 by default.

#include "Download/DownloadTest.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>

namespace Kelvane::Testing
{
namespace
{

constexpr int32_t Number = 7;
/// What `Start` fetches: parts of the files a, b and c.
constexpr int64_t WholeBytes = 3 * StandIn::DownloadRangeBytes;
constexpr int64_t StepsToTheEnd = 50;
constexpr char StopCall[] = "ZORVA_StopDownloadRecord";

enum class Event : char
{
    Start = 'S',
    Stop = 'X',
    Destroy = 'D',
    Report = 'R', ///< The platform's next step: a report of the download that runs.
    Finish = 'F', ///< The platform runs every download to its end.
    Return = ')', ///< The call that the last opening event made returns.
};

struct Token
{
    Event enumEvent;
    int32_t iManager = 0; ///< Of a start, stop or destroy.
    bool bOpens = false;  ///< A start, stop or report that has the next events run inside it, until its `Return`.
};

std::string NameOf(const std::vector<Token>& vecOrder)
{
    std::string strName;
    for (const Token& token : vecOrder)
    {
        strName += static_cast<char>(token.enumEvent);
        const bool bOfManager =
            token.enumEvent == Event::Start || token.enumEvent == Event::Stop || token.enumEvent == Event::Destroy;
        strName += bOfManager ? std::to_string(token.iManager + 1) : "";
        strName += token.bOpens ? "( " : " ";
    }
    return strName;
}

/// Every order of up to `nLength` events in which the host calls no manager that it destroyed. A call still open at
/// the end returns there, so no order ends with a return or with an event that opens.
std::vector<std::vector<Token>> EveryOrder(size_t nLength)
{
    std::vector<Token> vecTokens;
    for (int32_t iManager = 0; iManager < 2; ++iManager)
    {
        for (const Event enumEvent : {Event::Start, Event::Stop})
        {
            vecTokens.push_back({enumEvent, iManager, false});
            vecTokens.push_back({enumEvent, iManager, true});
        }
        vecTokens.push_back({Event::Destroy, iManager, false});
    }
    vecTokens.insert(vecTokens.end(), {{Event::Report}, {Event::Report, 0, true}, {Event::Finish}, {Event::Return}});

    std::vector<std::vector<Token>> vecOrders;
    std::vector<Token> vecOrder;
    const std::function<void(int32_t, std::array<bool, 2>)> extend = [&](int32_t iOpen, std::array<bool, 2> arrGone)
    {
        if (vecOrder.size() == nLength)
        {
            return;
        }
        for (const Token& token : vecTokens)
        {
            const bool bLast = vecOrder.size() + 1 == nLength;
            const bool bOfManager =
                token.enumEvent == Event::Start || token.enumEvent == Event::Stop || token.enumEvent == Event::Destroy;
            if ((token.enumEvent == Event::Return && iOpen == 0) || (bOfManager && arrGone.at(token.iManager)) ||
                (bLast && (token.bOpens || token.enumEvent == Event::Return)))
            {
                continue;
            }
            std::array<bool, 2> arrAfter = arrGone;
            arrAfter.at(token.iManager) |= token.enumEvent == Event::Destroy;
            vecOrder.push_back(token);
            if (token.enumEvent != Event::Return)
            {
                vecOrders.push_back(vecOrder);
            }
            extend(iOpen + (token.bOpens ? 1 : token.enumEvent == Event::Return ? -1 : 0), arrAfter);
            vecOrder.pop_back();
        }
    };
    extend(0, {false, false});
    std::stable_sort(vecOrders.begin(), vecOrders.end(),
                     [](const auto& vecLeft, const auto& vecRight) { return vecLeft.size() < vecRight.size(); });
    return vecOrders;
}

size_t LongestOrder()
{
    const char* szSteps = std::getenv("KELVANE_DOWNLOAD_STEPS");
    return szSteps != nullptr ? std::strtoul(szSteps, nullptr, 10) : 4;
}

class ReusedNumberTest : public DownloadTest
{
protected:
    struct Manager
    {
        Feature<IDownloadManager> pObject;
        CRecorder<IDownloadManagerObserver> recorder;
        /// Each notification with the number of the event after which it came.
        std::vector<std::pair<Param, int32_t>> vecTold;
    };

    /// A download that the platform began, and what the host may know of it.
    struct Download
    {
        int32_t iManager;
        void* pUser;
        std::string strPath;
        bool bUnderWay = true; ///< Its start has not returned.
        bool bHeld = false;    ///< Its start gave the number, or a report did while it was under way.
        bool bEnded = false;
        bool bHostStopped = false;
        int32_t iStoppedAt = INT32_MAX;
        bool bTornDown = false;
    };

    ReusedNumberTest()
    {
        pDownloads.reset();
        runtime.KeepLog(false);
        platform.KeepCalls(false);
        platform.OnCall(StartByFile,
                        [this](const CCall& call, const auto& proceed)
                        {
                            platform.Service<StandIn::CDownloads>().SetNextSequence(Number);
                            const int32_t iResult = proceed();
                            if (*call.Pointer<int32_t*>(2) > 0)
                            {
                                const auto& struHead = call.Record<DownloadByFileStartRecord>(1).struHead;
                                m_vecDownloads.push_back({m_vecActors.back(), struHead.pUser, m_strStartPath});
                                m_vecStarted.back() = m_vecDownloads.size() - 1;
                            }
                            RunNested(m_nestStart);
                            return iResult;
                        });
        platform.OnCall(StopCall,
                        [this](const CCall& call, const auto& proceed)
                        {
                            const Download* pOwner = Find(Platform().OwnerOf(static_cast<int32_t>(call.Int(1))));
                            if (pOwner != nullptr && pOwner->iManager != m_vecActors.back())
                            {
                                Fault("a stop of manager " + std::to_string(m_vecActors.back() + 1) +
                                      " reached a download of manager " + std::to_string(pOwner->iManager + 1));
                            }
                            const int32_t iResult = proceed();
                            RunNested(m_nestStop);
                            return iResult;
                        });
        Platform().SetReportHook(
            [this](const DownloadStartHead& struHead, int32_t iCode, int32_t iStatusValue)
            {
                RunNested(m_nestReport);
                Download* pDownload = Find(struHead.pUser);
                if (pDownload == nullptr || pDownload->bEnded)
                {
                    return;
                }
                if (iCode == 128 && iStatusValue == -1)
                {
                    pDownload->bEnded = true;
                    pDownload->bHeld = false;
                }
                else if (pDownload->bUnderWay && m_arrManagers.at(pDownload->iManager)->pObject)
                {
                    pDownload->bHeld = true;
                }
            });
    }

    ~ReusedNumberTest() override { Platform().SetReportHook({}); }

    static StandIn::CDownloads& Platform() { return StandIn::CPlatform::Current().Service<StandIn::CDownloads>(); }

    /// The faults of the order, none when it ends right.
    std::vector<std::string> RunOrder(const std::vector<Token>& vecOrder)
    {
        m_vecOrder = vecOrder;
        m_vecDownloads.clear();
        m_vecFaults.clear();
        m_iEvent = 0;
        for (auto& pOne : m_arrManagers)
        {
            pOne = std::make_unique<Manager>();
            pOne->pObject = Create(&IPlaybackManagerEx::CreateDownloadManager,
                                   &IPlaybackManagerEx::DestroyDownloadManager, SdkHandle);
            pOne->recorder.onNotify = [this, pTold = &pOne->vecTold](const Param& struParam)
            { pTold->emplace_back(struParam, m_iEvent); };
            pOne->pObject->RegisterObserver(&pOne->recorder);
        }

        RunFrom(0);
        CheckAgreement("after the events");
        runtime.AdvanceClock(StepsToTheEnd * StandIn::DownloadStepMs);
        if (Platform().OpenCount() != 0)
        {
            Fault("a download never ended");
        }
        CheckAgreement("once the platform ran out");
        CheckTold();
        for (auto& pOne : m_arrManagers)
        {
            pOne.reset();
        }
        return m_vecFaults;
    }

private:
    /// Runs the events from the position on, until a return or the end, and gives the position after them.
    size_t RunFrom(size_t nNext)
    {
        while (nNext < m_vecOrder.size())
        {
            const Token token = m_vecOrder.at(nNext++);
            if (token.enumEvent == Event::Return)
            {
                break;
            }
            ++m_iEvent;
            std::function<void()> nest;
            if (token.bOpens)
            {
                nest = [this, &nNext] { nNext = RunFrom(nNext); };
            }
            Run(token, std::move(nest));
            RunAll();
        }
        return nNext;
    }

    void Run(const Token& token, std::function<void()> nest)
    {
        Manager& manager = *m_arrManagers.at(token.iManager);
        m_vecActors.push_back(token.iManager);
        switch (token.enumEvent)
        {
        case Event::Start:
            StartOn(manager, std::move(nest));
            break;
        case Event::Stop:
            for (Download& struOne : m_vecDownloads)
            {
                if (struOne.iManager == token.iManager && struOne.bHeld)
                {
                    struOne.bHeld = false;
                    struOne.bEnded = struOne.bHostStopped = true;
                    struOne.iStoppedAt = m_iEvent;
                }
            }
            m_nestStop = std::move(nest);
            manager.pObject->StopDownload(Number);
            RunNested(m_nestStop);
            break;
        case Event::Destroy:
            for (Download& struOne : m_vecDownloads)
            {
                if (struOne.iManager == token.iManager && !struOne.bEnded)
                {
                    struOne.bHeld = false;
                    struOne.bEnded = struOne.bTornDown = true;
                }
            }
            manager.pObject.reset();
            break;
        case Event::Report:
            m_nestReport = std::move(nest);
            runtime.AdvanceClock(StandIn::DownloadStepMs);
            RunNested(m_nestReport);
            break;
        case Event::Finish:
            runtime.AdvanceClock(StepsToTheEnd * StandIn::DownloadStepMs);
            break;
        case Event::Return:
            break;
        }
        m_vecActors.pop_back();
    }

    void StartOn(Manager& manager, std::function<void()> nest)
    {
        DownloadTimeParam struTime{T + 50, 0, T + 250, 11, 12, RecordSource::Center, vecFiles};
        DownloadRecordParam struTarget = struDownload;
        struTarget.strLocalPath = m_strStartPath = folder.Path("clip" + std::to_string(m_vecDownloads.size()));
        m_vecStarted.push_back(SIZE_MAX);
        m_nestStart = std::move(nest);
        const int32_t iSequence = manager.pObject->StartDownloadParamByTime(ChannelId, &struTime, &struTarget);
        RunNested(m_nestStart);
        const size_t nStarted = m_vecStarted.back();
        m_vecStarted.pop_back();

        const bool bLive = manager.pObject != nullptr;
        if (iSequence != NoDownload && (iSequence != Number || !bLive || nStarted == SIZE_MAX))
        {
            Fault("a start gave " + std::to_string(iSequence));
        }
        if (nStarted != SIZE_MAX)
        {
            Download& struStarted = m_vecDownloads.at(nStarted);
            struStarted.bUnderWay = false;
            struStarted.bHeld |= iSequence == Number && !struStarted.bEnded;
        }
    }

    void RunNested(std::function<void()>& nest)
    {
        if (const std::function<void()> run = std::exchange(nest, {}))
        {
            run();
        }
    }

    Download* Find(void* pUser)
    {
        for (Download& struOne : m_vecDownloads)
        {
            if (pUser != nullptr && struOne.pUser == pUser)
            {
                return &struOne;
            }
        }
        return nullptr;
    }

    /// Each manager knows what the platform holds for it.
    void CheckAgreement(const std::string& strWhen)
    {
        const Download* pOpen = Find(Platform().OwnerOf(Number));
        for (int32_t iManager = 0; iManager < 2; ++iManager)
        {
            const bool bHolds = pOpen != nullptr && pOpen->iManager == iManager;
            const std::string strWho = " manager " + std::to_string(iManager + 1) + " " + strWhen;
            Manager& manager = *m_arrManagers.at(iManager);
            if (!manager.pObject)
            {
                if (bHolds)
                {
                    Fault("the platform still runs a download of the destroyed" + strWho);
                }
                continue;
            }
            if (manager.pObject->IsDownloading() != bHolds)
            {
                Fault("IsDownloading is " + std::to_string(!bHolds) + " for" + strWho);
            }
            if (manager.pObject->GetDownloadInfos().size() != (bHolds ? 1U : 0U))
            {
                Fault("the infos are wrong for" + strWho);
            }
        }
    }

    /// Every download that the host neither stopped nor left to a destroy is told finished once, with all its bytes,
    /// and nothing comes of a download once the host has stopped it.
    void CheckTold()
    {
        for (size_t nDownload = 0; nDownload < m_vecDownloads.size(); ++nDownload)
        {
            const Download& struOne = m_vecDownloads.at(nDownload);
            int32_t iFinished = 0;
            for (int32_t iManager = 0; iManager < 2; ++iManager)
            {
                for (const auto& [struParam, iAfter] : m_arrManagers.at(iManager)->vecTold)
                {
                    if (struParam.strFilePath != struOne.strPath)
                    {
                        continue;
                    }
                    if (iManager != struOne.iManager)
                    {
                        Fault("manager " + std::to_string(iManager + 1) + " told of another's download");
                    }
                    if (iAfter >= struOne.iStoppedAt)
                    {
                        Fault("a report came of download " + std::to_string(nDownload) + " after its stop");
                    }
                    if (struParam.iPercent == DownloadPercent::Finished)
                    {
                        ++iFinished;
                        if (struParam.iDownloadedBytes != WholeBytes)
                        {
                            Fault("download " + std::to_string(nDownload) + " was told finished with " +
                                  std::to_string(struParam.iDownloadedBytes) + " bytes");
                        }
                    }
                }
            }
            if (!struOne.bHostStopped && !struOne.bTornDown && iFinished != 1)
            {
                Fault("download " + std::to_string(nDownload) + " was told finished " + std::to_string(iFinished) +
                      " times");
            }
        }
    }

    void Fault(const std::string& strFault) { m_vecFaults.push_back(strFault); }

    std::vector<Token> m_vecOrder;
    std::array<std::unique_ptr<Manager>, 2> m_arrManagers;
    std::vector<Download> m_vecDownloads;
    std::vector<std::string> m_vecFaults;
    int32_t m_iEvent = 0;
    /// The managers whose calls are running, the innermost last.
    std::vector<int32_t> m_vecActors;
    /// For each start that runs, the download that it began.
    std::vector<size_t> m_vecStarted;
    std::string m_strStartPath;
    // What runs inside the next call of each kind.
    std::function<void()> m_nestStart;
    std::function<void()> m_nestStop;
    std::function<void()> m_nestReport;
};

TEST_F(ReusedNumberTest, EveryOrderLeavesEachManagerWithWhatThePlatformRunsForIt)
{
    const std::vector<std::vector<Token>> vecOrders = EveryOrder(LongestOrder());
    size_t nWrong = 0;
    std::string strFirst;
    for (const std::vector<Token>& vecOrder : vecOrders)
    {
        const std::vector<std::string> vecFaults = RunOrder(vecOrder);
        if (!vecFaults.empty() && nWrong++ == 0)
        {
            std::ostringstream text;
            text << NameOf(vecOrder) << ":";
            for (const std::string& strFault : vecFaults)
            {
                text << "\n  " << strFault;
            }
            strFirst = text.str();
        }
    }
    EXPECT_EQ(nWrong, 0U) << "of " << vecOrders.size() << " orders; the first:\n" << strFirst;
}

} // namespace
} // namespace Kelvane::Testing
