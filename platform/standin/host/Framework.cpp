#include "HostState.h"

#include <Common/Task.h>
#include <Common/Utility.h>
#include <norv/NStr.h>
#include <norv/NTime.h>

#include <limits>
#include <utility>

namespace StandIn
{
namespace
{

CWorkQueue::Work Adopt(Common::CTask* pTask)
{
    return [pOwned = std::shared_ptr<Common::CTask>(pTask)] { pOwned->Run(); };
}

} // namespace

bool CHost::State::PostTask(Common::CTask* pTask)
{
    loop.Post(Adopt(pTask));
    if (const auto action = afterNextLoopPost.With([](auto& next) { return std::exchange(next, {}); }))
    {
        action();
    }
    return true;
}

bool CHost::State::PostTask(const std::string& strKey, Common::CTask* pTask)
{
    pool.Post(Adopt(pTask), strKey);
    if (const auto action = afterNextPoolPost.With([](auto& next) { return std::exchange(next, {}); }))
    {
        action();
    }
    return true;
}

} // namespace StandIn

void qRegisterStaticPluginInstanceFunction(VeskPluginAPI::IPluginAPI* pPlugin)
{
    StandIn::CHost::Current().GetState().vecPlugins.With([&](auto& vecPlugins) { vecPlugins.push_back(pPlugin); });
}

namespace Common
{

CFunctionTask::CFunctionTask(boost::function0<void> function, bool /*bFlag*/) : m_function(std::move(function))
{
}

void CFunctionTask::Run()
{
    m_function();
}

CBaseMessageLoop* CMessageLoopForUI::GetInstance()
{
    return &StandIn::CHost::Current().GetState();
}

CCachedThreadPool* CMessageLoopPoolForSDK::GetInstance()
{
    return &StandIn::CHost::Current().GetState();
}

int32_t GetUniqueNum()
{
    // Well clear of handles, indexes and request numbers, so that a mix-up shows.
    static std::atomic<int32_t> iLast{1000};
    return ++iLast;
}

std::string GetUUID()
{
    static std::atomic<uint32_t> iLast{0};
    char szId[40];
    norv::NStr::sprintf_x(szId, sizeof(szId), "00000000-0000-4000-8000-%012x", ++iLast);
    return szId;
}

std::string TimeToISOString(int64_t tTime, const std::string& strFormat)
{
    StandIn::CHost::Current().GetState().NoteTime(tTime);
    constexpr int64_t Limit = std::numeric_limits<int64_t>::max() / 1000;
    const norv::NTime time(std::clamp(tTime, -Limit, Limit) * 1000);
    const std::pair<const char*, int32_t> fields[] = {{"%Y", time.iYear}, {"%m", time.iMonth},  {"%d", time.iDay},
                                                      {"%H", time.iHour}, {"%M", time.iMinute}, {"%S", time.iSecond}};
    std::string strText = strFormat;
    for (const auto& [szField, iValue] : fields)
    {
        char szValue[16];
        norv::NStr::sprintf_x(szValue, sizeof(szValue), "%02d", iValue);
        for (size_t nAt = strText.find(szField); nAt != std::string::npos; nAt = strText.find(szField, nAt))
        {
            strText.replace(nAt, 2, szValue);
        }
    }
    return strText;
}

} // namespace Common
