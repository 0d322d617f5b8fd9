#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

namespace Kelvane::Testing
{

/// Far more than anything here takes, even under a sanitizer on a loaded machine.
constexpr std::chrono::seconds Patience{120};

/// Ends the process with a message unless it is destroyed in time. A thread that hangs cannot be ended any other way.
class CWatchdog
{
public:
    CWatchdog(std::string strWhat, std::chrono::seconds limit)
        : m_thread(
              [strWhat = std::move(strWhat), limit, done = m_done.get_future()]
              {
                  if (done.wait_for(limit) == std::future_status::timeout)
                  {
                      std::fprintf(stderr, "HANG: %s has not ended after %d s\n", strWhat.c_str(),
                                   static_cast<int>(limit.count()));
                      std::fflush(nullptr);
                      std::abort();
                  }
              })
    {
    }

    ~CWatchdog()
    {
        m_done.set_value();
        m_thread.join();
    }

private:
    std::promise<void> m_done;
    std::thread m_thread;
};

} // namespace Kelvane::Testing
