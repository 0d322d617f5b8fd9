#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Kelvane::Testing
{

/// An observer that keeps what it is told.
template <class TObserver>
class CRecorder final : public TObserver
{
public:
    using Param = typename TObserver::Param;

    void Notify(const Param& struParam) override
    {
        if (onNotify)
        {
            onNotify(struParam);
        }
        const std::lock_guard lock(m_mutex);
        m_vecParams.push_back(struParam);
    }

    std::vector<Param> All() const
    {
        const std::lock_guard lock(m_mutex);
        return m_vecParams;
    }

    /// Gives the notifications so far and forgets them.
    std::vector<Param> Take()
    {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_vecParams, {});
    }

    /// One field of each notification so far: `recorder.Each(&Param::iKind)`.
    template <class TField>
    std::vector<TField> Each(TField Param::*pField) const
    {
        std::vector<TField> vecValues;
        for (const Param& struParam : All())
        {
            vecValues.push_back(struParam.*pField);
        }
        return vecValues;
    }

    /// Runs inside each notification.
    std::function<void(const Param&)> onNotify;

private:
    mutable std::mutex m_mutex;
    std::vector<Param> m_vecParams;
};

} // namespace Kelvane::Testing
