#pragma once

#include "foundation/messaging/MessageRouter.h"
#include "platform/streams/Stream.h"

/// The way to the message bus that start-up puts in the locator.
namespace tb::GameUtils {

// Fractions of the screen.
inline constexpr Vec2 VIEW_PORT_LEFT_BOTTOM{0.01f, 0.02f};
inline constexpr Vec2 VIEW_PORT_RIGHT_TOP{0.99f, 1};
inline constexpr Vec2 VIEW_PORT_LEFT_BOTTOM_SHIP_AREA{0.01f, 0.12f};
inline constexpr Vec2 VIEW_PORT_RIGHT_TOP_SHIP_AREA{0.89f, 1};

inline std::shared_ptr<MessageRouter> Router() {
    std::shared_ptr<MessageRouter> router = ServiceFactory::Instance().Resolve<MessageRouter>();
    if (!router)
        throw std::logic_error("No MessageRouter is registered");
    return router;
}

inline void RaiseMessage(const Message& message) { Router()->RaiseMessage(message); }

template <class T> void AddHandler(MessageCallback<T> handler, const Referable* target = nullptr) {
    Router()->AddHandler<T>(std::move(handler), target);
}

template <class T> void RemoveHandler(const MessageCallback<T>& handler) { Router()->RemoveHandler<T>(handler); }

/// Each subscription is a handler, which leaves the bus at the first message after it was disposed of.
template <class T> Stream<T> AsObservable() {
    return Stream<T>([](const SinkPtr<T>& sink) {
        const auto handler = std::make_shared<std::function<void(const T&)>>();
        *handler = [sink, self = std::weak_ptr(handler)](const T& message) {
            sink->IsOpen() ? sink->Next(message) : RemoveHandler<T>(self.lock());
        };
        AddHandler<T>(handler);
    });
}

} // namespace tb::GameUtils
