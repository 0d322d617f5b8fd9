#pragma once

#include <boost/function/function0.hpp>

namespace Common
{

/// Work for a loop or pool, which owns the task once it is posted.
class CTask
{
public:
    virtual ~CTask() = default;
    virtual void Run() = 0;
};

class CFunctionTask : public CTask
{
public:
    CFunctionTask(boost::function0<void> function, bool bFlag);
    void Run() override;

private:
    boost::function0<void> m_function;
};

} // namespace Common
