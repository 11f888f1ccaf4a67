#pragma once

#include "foundation/messaging/EventID.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Component.h"

#include <any>

namespace tb {

/// Listeners are told apart by identity, not by what they call.
using EventCallback = std::shared_ptr<const std::function<void(const std::any&)>>;

inline EventCallback MakeEventCallback(std::function<void(const std::any&)> action) {
    return std::make_shared<EventCallback::element_type>(std::move(action));
}

/// The scene's event bus. A listener that throws stops the rest, and the error reaches the poster.
class EventDispatcher final : public Component {
public:
    /// Makes one when the scene has none.
    static Ref<EventDispatcher> Instance();
    static bool HasInstance() { return bool(s_Instance); }

    void RegisterListener(EventID eventID, EventCallback callback);
    void PostEvent(EventID eventID, const std::any& param = {});
    /// Of a callback that was added several times, the last.
    void RemoveListener(EventID eventID, const EventCallback& callback);
    void ClearAllListener() { m_Listeners.clear(); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<EventDispatcher> s_Instance;
    OrderedMap<EventID, std::vector<EventCallback>> m_Listeners;
};

/// The same operations, as a component calls them.
namespace EventDispatcherExtension {

inline void RegisterListener(const Component&, EventID eventID, EventCallback callback) {
    EventDispatcher::Instance()->RegisterListener(eventID, std::move(callback));
}
inline void PostEvent(const Component&, EventID eventID, const std::any& param = {}) {
    EventDispatcher::Instance()->PostEvent(eventID, param);
}
inline void RemoveListener(const Component&, EventID eventID, const EventCallback& callback) {
    EventDispatcher::Instance()->RemoveListener(eventID, callback);
}

} // namespace EventDispatcherExtension
} // namespace tb
