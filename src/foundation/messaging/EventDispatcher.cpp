/*
 * Keeps one dispatcher per scene and passes posted events to the callbacks registered under their
 * id, in order of registration. The first instance claims the static reference, and a later one
 * destroys its own object.
 */
#include "foundation/messaging/EventDispatcher.h"

#include "platform/core/Log.h"

namespace tb {

Ref<EventDispatcher> EventDispatcher::Instance() {
    if (!s_Instance)
        s_Instance = Object::Create("Singleton - EventDispatcher").Add<EventDispatcher>();
    return s_Instance;
}

void EventDispatcher::OnCreate() {
    if (!s_Instance)
        s_Instance = this;
    if (s_Instance.Get() == this)
        return;
    Log::Info("An instance of EventDispatcher already exist : {} So destroy this instance : {}",
              s_Instance->Owner().Name(), Owner().Name());
    Owner().Destroy();
}

void EventDispatcher::OnDestroy() {
    // A rejected duplicate also ends up here and must not clear the reference to the real
    // instance.
    if (s_Instance.Get() != this)
        return;
    ClearAllListener();
    s_Instance = nullptr;
}

void EventDispatcher::RegisterListener(EventID eventID, EventCallback callback) {
    m_Listeners[eventID].push_back(std::move(callback));
}

void EventDispatcher::PostEvent(EventID eventID, const std::any& param) {
    // Callbacks may register or remove listeners while they run, so the loop walks a copy. Such
    // changes count from the next post, and a callback removed midway is still called in this one.
    const std::vector<EventCallback> snapshot = m_Listeners.ValueOr(eventID, {});
    if (snapshot.empty())
        m_Listeners.Remove(eventID);
    for (const EventCallback& callback : snapshot)
        (*callback)(param);
}

void EventDispatcher::RemoveListener(EventID eventID, const EventCallback& callback) {
    std::vector<EventCallback>* callbacks = m_Listeners.Find(eventID);
    if (!callbacks)
        return;
    const auto last = std::find(callbacks->rbegin(), callbacks->rend(), callback);
    // A reverse iterator's base lies one past its element, hence the step: in [A, B, A], removing
    // A erases index 2.
    if (last != callbacks->rend())
        callbacks->erase(std::next(last).base());
}

} // namespace tb
