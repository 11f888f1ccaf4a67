#pragma once

#include "platform/core/OrderedMap.h"

#include <functional>
#include <mutex>

namespace tb::VeltroSDK {

/// A multicast callback that any thread may join or leave. Handlers run in order, on the thread that raises it.
template <class... Args> class SharedEvent {
public:
    /// Answers the ticket for leaving.
    int Subscribe(std::function<void(Args...)> handler) {
        const std::scoped_lock lock(m_Mutex);
        m_Handlers[++m_LastTicket] = std::move(handler);
        return m_LastTicket;
    }

    void Unsubscribe(int ticket) {
        const std::scoped_lock lock(m_Mutex);
        m_Handlers.Remove(ticket);
    }

    void Raise(Args... args) const {
        std::unique_lock lock(m_Mutex);
        const auto snapshot = m_Handlers;
        lock.unlock();
        for (const auto& [ticket, handler] : snapshot)
            handler(args...);
    }

private:
    mutable std::mutex m_Mutex;
    OrderedMap<int, std::function<void(Args...)>> m_Handlers;
    int m_LastTicket = 0;
};

} // namespace tb::VeltroSDK
