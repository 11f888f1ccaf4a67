#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/motion/Routine.h"
#include "platform/scene/Object.h"

namespace tb {

/// A piece of behaviour on an object. Its life: created, enabled, started, updates, disabled, destroyed.
/// Fields that a builder sets are public; the constructor must not touch the scene.
class Component : public Referable {
public:
    Object& Owner() const { return *m_Owner; }
    /// Another component of the same object.
    template <class T> Ref<T> Get() const { return m_Owner->Get<T>(); }

    bool Enabled() const { return m_Enabled; }
    /// Calls back at once, and only on a real change.
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: created, enabled, and on an object that is active in the hierarchy.
    bool IsRunning() const { return m_Running; }
    /// Removes this component at the end of the frame.
    void Destroy();

    /// The first step runs inside this call. Deactivating the object ends its routines; disabling the component does
    /// not. On an inactive object nothing starts, and a warning is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// A delayed call, on game time or on real time. It dies with this component.
    Tween After(float seconds, std::function<void()> action);
    Tween AfterReal(float seconds, std::function<void()> action);

protected:
    /// Once, when the object is first active in the hierarchy, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update; not again on reuse from a pool.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if it was created.
    virtual void OnDestroy() {}
    /// The application is about to close; the scene is still whole.
    virtual void OnQuit() {}

    /// For the engine's own components. After `WatchPose`, `OnMoved` is called when the world pose that was last read
    /// goes stale (so read it to be told again). It must only take a note: the hierarchy is in the middle of a change.
    void WatchPose();
    virtual void OnMoved() {}
    /// The object's parent, or its set or order of children, changed. Like `OnMoved`, it must only take a note.
    virtual void OnHierarchyChanged() {}

private:
    friend class Object;
    friend class World;

    // These drop the component from their list, so one that does not override them costs nothing per frame.
    virtual void Update() { m_Ticks &= ~kUpdate; }
    virtual void PhysicsStep() { m_Ticks &= ~kPhysicsStep; }
    virtual void LateUpdate() { m_Ticks &= ~kLateUpdate; }

    enum Tick : std::uint8_t { kUpdate = 1, kPhysicsStep = 2, kLateUpdate = 4 };

    Object* m_Owner = nullptr;
    std::uint8_t m_Ticks = kUpdate | kPhysicsStep | kLateUpdate;
    std::uint8_t m_Listed = 0; // the tick lists that hold it now
    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Destroyed = false;
    bool m_WatchesPose = false;
    bool m_HasRoutines = false;
};

} // namespace tb
