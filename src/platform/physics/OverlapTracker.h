#pragma once

#include "platform/physics/Collider.h"

namespace tb {

class PhysicsSystem;

/// Tells overlap listeners what enters and leaves their triggers.
class OverlapTracker {
public:
    /// Does nothing for a trigger that has no listener.
    void Watch(Collider& trigger);
    /// Ends the trigger's overlaps.
    void Unwatch(Collider& trigger);
    /// Ends every overlap in which the collider takes part, on either side.
    void Forget(Collider& collider);
    void Update(PhysicsSystem& physics);

private:
    struct Watched {
        Ref<Collider> trigger;
        Ref<Component> listener;
        std::vector<Ref<Collider>> inside;
    };

    struct Notice {
        Ref<Component> listener;
        Ref<Collider> other;
        bool begins;
    };

    void Compare(Watched& watched, PhysicsSystem& physics);
    void Deliver();

    std::vector<Watched> m_Watched;
    std::vector<Notice> m_Notices;
    std::vector<Ref<Collider>> m_Found;
};

} // namespace tb
