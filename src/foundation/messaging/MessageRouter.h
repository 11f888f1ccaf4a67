#pragma once

#include "foundation/messaging/ServiceFactory.h"

namespace tb {

/// The base of all that goes over the message bus.
struct Message {
    virtual ~Message() = default;
};

/// Handlers are told apart by identity, not by what they call.
template <class T> using MessageCallback = std::shared_ptr<const std::function<void(const T&)>>;

template <class T> MessageCallback<T> MakeMessageCallback(std::function<void(const T&)> action) {
    return std::make_shared<const std::function<void(const T&)>>(std::move(action));
}

/// Hands a message to the handlers of its exact type.
class MessageRouter : public IMultiSceneSingleton {
public:
    /// A handler with a `target` is skipped once that is destroyed.
    template <std::derived_from<Message> T>
    void AddHandler(MessageCallback<T> handler, const Referable* target = nullptr) {
        const auto call = [handler](const Message& message) { (*handler)(static_cast<const T&>(message)); };
        Add(typeid(T), {target ? std::optional(target->Life()) : std::nullopt, call, handler});
    }
    /// During a raise, the removal waits until a raise completes.
    template <class T> void RemoveHandler(const MessageCallback<T>& handler) { Remove({typeid(T), handler}); }

    /// A handler that throws, or adds a handler of the raised type, ends the raise with an error in the log.
    void RaiseMessage(const Message& message);
    void Reset() { m_Handlers.clear(); }
    Routine HandleNewSceneLoaded() override;

private:
    using Identity = std::shared_ptr<const void>;

    struct MessageHandler {
        std::optional<Lifetime> Target;
        std::function<void(const Message&)> Delegate;
        Identity identity;
    };
    using Handlers = std::vector<MessageHandler>;

    struct Removal {
        std::type_index type;
        Identity handler;
    };

    void Add(std::type_index type, MessageHandler handler);
    void Remove(const Removal& removal);
    static void CallAll(const Handlers& handlers, const Message& message);

    OrderedMap<std::type_index, std::shared_ptr<Handlers>> m_Handlers; // shared, since a handler may reset the bus
    std::vector<Removal> m_PendingRemovals;
    bool m_IsRaisingMessage = false;
};

} // namespace tb
