/*
 * Pairs triggers with their listeners and, on each update, compares what a trigger overlaps now
 * with what it held before. The differences are queued as notices and delivered only after the
 * comparing loop, because a listener may enable or disable colliders and so change the watched
 * list. Unwatch and Forget queue the ends of overlaps themselves and deliver them right away.
 */
#include "platform/physics/OverlapTracker.h"

#include "platform/core/Guard.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/RigidBody.h"

namespace tb {
namespace {

constexpr float kMereTouch = 0.008f; // metres: a box set on the floor is not in it

bool Holds(const std::vector<Ref<Collider>>& colliders, const Ref<Collider>& collider) {
    return std::ranges::find(colliders, collider) != colliders.end();
}

bool IsNoticed(const Collider& other) { return !other.IsTrigger() || other.Owner().Layer() == Layer::Placement; }

} // namespace

void OverlapTracker::Watch(Collider& trigger) {
    // A trigger comes here again on every rebuild. Returning early keeps its inside list, so
    // overlaps that go on do not begin a second time.
    if (std::ranges::find(m_Watched, Ref<Collider>(trigger), &Watched::trigger) != m_Watched.end())
        return;
    std::vector<Ref<IOverlapListener>> listeners = trigger.Owner().GetAll<IOverlapListener>();
    // Listeners on the trigger's own object take precedence; those beside the rigid body are used
    // only when it has none.
    if (const Ref<RigidBody> body = trigger.Owner().GetInParents<RigidBody>(); body && listeners.empty())
        listeners = body->Owner().GetAll<IOverlapListener>();
    for (const Ref<IOverlapListener>& listener : listeners)
        m_Watched.push_back({trigger, listener.As<Component>()});
}

void OverlapTracker::Unwatch(Collider& trigger) {
    std::erase_if(m_Watched, [&](const Watched& watched) {
        if (watched.trigger.Get() != &trigger)
            return false;
        for (const Ref<Collider>& other : watched.inside)
            m_Notices.push_back({watched.listener, other, false});
        return true;
    });
    Deliver();
}

void OverlapTracker::Forget(Collider& collider) {
    // The collider is first struck from the lists of other triggers, then its own entries go.
    // Unwatch is called for solid colliders too, since it delivers the notices queued here.
    for (Watched& watched : m_Watched) {
        if (std::erase(watched.inside, Ref<Collider>(collider)) > 0)
            m_Notices.push_back({watched.listener, collider, false});
    }
    Unwatch(collider);
}

void OverlapTracker::Update(PhysicsSystem& physics) {
    physics.Flush(); // it may watch further triggers, which must not happen inside the loop
    for (Watched& watched : m_Watched) {
        // A listener that is not running loses its list without notices, so whatever is still
        // inside begins anew once it runs again.
        if (watched.listener && watched.listener->IsRunning())
            Compare(watched, physics);
        else
            watched.inside.clear();
    }
    Deliver();
}

void OverlapTracker::Compare(Watched& watched, PhysicsSystem& physics) {
    const Collider& trigger = *watched.trigger;
    m_Found.clear();
    for (Collider* other : physics.Near(PhysicsSystem::ShapeOf(trigger).WorldBounds())) {
        if (IsNoticed(*other) && !other->Owner().IsWithin(watched.listener->Owner()) &&
            physics.Penetration(trigger, *other) > kMereTouch)
            m_Found.push_back(other);
    }
    for (const Ref<Collider>& other : watched.inside) {
        if (!Holds(m_Found, other))
            m_Notices.push_back({watched.listener, other, false});
    }
    for (const Ref<Collider>& other : m_Found) {
        if (!Holds(watched.inside, other))
            m_Notices.push_back({watched.listener, other, true});
    }
    watched.inside = m_Found;
}

// One at a time from the front, because a listener may cause further notices.
void OverlapTracker::Deliver() {
    while (!m_Notices.empty()) {
        // Copied and erased before the call, because a listener that disables a collider re-enters
        // Deliver through Forget. That inner call must not meet this notice again, and it may
        // reallocate the queue.
        const Notice notice = m_Notices.front();
        m_Notices.erase(m_Notices.begin());
        const Ref<IOverlapListener> listener = notice.listener.As<IOverlapListener>();
        if (!listener || !notice.other || !notice.listener->IsRunning())
            continue;
        Guard([&] { notice.begins ? listener->OnOverlapBegin(notice.other) : listener->OnOverlapEnd(notice.other); });
    }
}

} // namespace tb
