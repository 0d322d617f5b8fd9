#pragma once

#include <norv/NRefObj.h>

#include <cstdint>
#include <memory>

namespace norv
{

class NMessage : public virtual NRefObj
{
public:
    explicit NMessage(int32_t iType) : m_iType(iType) {}
    int32_t GetType() const { return m_iType; }

private:
    int32_t m_iType;
};

/// A bounded queue whose own threads hand each message to `handleMsg`, in order.
/// A derived class stops the queue in its destructor. The int results are 0 on success.
class NMessageQueue : public virtual NRefObj
{
public:
    NMessageQueue(int32_t iThreads, int32_t iMaxMessages);
    ~NMessageQueue() override;

    virtual int32_t Start();
    /// Refuses further messages, without waiting.
    virtual void SignalStop();
    /// Refuses further messages, waits until the queued ones are handled and ends the threads.
    /// Not to be called from `handleMsg`.
    virtual void Stop();
    /// Takes its own reference to the message. Fails when the queue is full or not running.
    virtual int32_t PushMsg(NMessage* pMessage);
    virtual int32_t QueueSize();
    virtual void handleMsg(NMessage* pMessage) = 0;

    bool IsRunning() const;

private:
    struct State;
    std::unique_ptr<State> m_pState;
};

} // namespace norv
