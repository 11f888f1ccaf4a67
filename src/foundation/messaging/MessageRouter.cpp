/*
 * Keeps a list of handlers per message type and calls them in the order they were added. While a
 * raise is running, removals are queued instead of carried out, and the outermost raise applies
 * them when it completes. The raising flag therefore has to be restored on each way out.
 */
#include "foundation/messaging/MessageRouter.h"

#include "platform/core/Log.h"

namespace tb {

void MessageRouter::Add(std::type_index type, MessageHandler handler) {
    std::shared_ptr<Handlers>& handlers = m_Handlers[type];
    if (!handlers)
        handlers = std::make_shared<Handlers>();
    // A handler that is already listed under this type is not added twice.
    if (std::ranges::count(*handlers, handler.identity, &MessageHandler::identity) == 0)
        handlers->push_back(std::move(handler));
}

void MessageRouter::Remove(const Removal& removal) {
    const std::shared_ptr<Handlers> handlers = m_Handlers.ValueOr(removal.type, nullptr);
    if (!handlers)
        return;
    const auto entry = std::ranges::find(*handlers, removal.handler, &MessageHandler::identity);
    if (entry == handlers->end())
        return;
    if (m_IsRaisingMessage)
        m_PendingRemovals.push_back(removal);
    else
        handlers->erase(entry);
}

void MessageRouter::CallAll(const Handlers& handlers, const Message& message) {
    for (const Handlers snapshot = handlers; const MessageHandler& handler : snapshot) {
        if (!handler.Target || handler.Target->IsAlive())
            handler.Delegate(message);
        // Removals wait during a raise, so a changed size means an addition. If the second of
        // three handlers adds a fourth, the third is not called.
        if (handlers.size() != snapshot.size())
            throw std::logic_error("A handler of this message was added while it was being raised");
    }
}

void MessageRouter::RaiseMessage(const Message& message) {
    // Holding the shared pointer keeps the list alive if a handler resets the router.
    const std::shared_ptr<Handlers> handlers = m_Handlers.ValueOr(typeid(message), nullptr);
    if (!handlers)
        return;
    const bool nested = std::exchange(m_IsRaisingMessage, true);
    try {
        CallAll(*handlers, message);
    } catch (const std::exception& error) {
        // Restores the outer raise's state. Removals queued so far stay for the next raise that
        // completes.
        m_IsRaisingMessage = nested;
        return Log::Error("Exception while raising message {}: {}", TypeName(typeid(message)), error.what());
    }
    m_IsRaisingMessage = nested;
    // The queue is emptied first, since Remove may append to it again while this loop runs.
    for (const Removal& removal : std::exchange(m_PendingRemovals, {}))
        Remove(removal); // inside an outer raise, it waits again
}

Routine MessageRouter::HandleNewSceneLoaded() { co_await NextFrame(); }

} // namespace tb
