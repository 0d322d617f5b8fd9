#pragma once

#include <string>

namespace Common
{

class CTask;

/// Runs tasks one at a time, in posting order.
class CBaseMessageLoop
{
public:
    virtual bool PostTask(CTask* pTask) = 0;

protected:
    ~CBaseMessageLoop() = default;
};

/// Runs tasks on several threads. Tasks of one key may run in any order, and at the same time.
class CCachedThreadPool
{
public:
    virtual bool PostTask(const std::string& strKey, CTask* pTask) = 0;
    /// Discards the key's queued tasks. Does not wait for those that run.
    virtual void AsyncClearTask(const std::string& strKey) = 0;
    /// The same request in the form meant for teardown.
    virtual void ClearTask(const std::string& strKey) = 0;

protected:
    ~CCachedThreadPool() = default;
};

/// The loop of the user-interface thread.
class CMessageLoopForUI
{
public:
    static CBaseMessageLoop* GetInstance();
};

/// The pool for calls into the platform client library.
class CMessageLoopPoolForSDK
{
public:
    static CCachedThreadPool* GetInstance();
};

} // namespace Common
