#pragma once

#include "platform/core/Ref.h"

namespace tb {

/// A part of the engine that takes a turn in every frame: input, physics, drawing. Within one hook, systems run in the
/// order in which they were added. They outlive every object. Wrap each call into game code in `Guard`.
class System : public Referable {
public:
    /// First in the frame: input, pointer events, answers from services.
    virtual void BeginFrame() {}
    /// After the components' `PhysicsStep`; never at time scale 0.
    virtual void StepPhysics(float /*seconds*/) {}
    /// After updates, routines and tweens: navigation and animation.
    virtual void Advance() {}
    /// After late updates, end-of-frame routines, destruction and scene loads: layout and audio.
    virtual void EndFrame() {}
    virtual void Draw() {}
    /// Every object of the old scene is gone.
    virtual void OnSceneUnloaded() {}
};

/// A system that its components reach without being handed it.
template <class T> class SystemOf : public System {
public:
    /// Throws when the engine runs without this system.
    static T& Instance() { return static_cast<T&>(*s_Instance); }
    static T* TryInstance() { return static_cast<T*>(s_Instance.Get()); }

protected:
    SystemOf() { s_Instance = static_cast<System*>(this); }

private:
    static inline Ref<System> s_Instance;
};

} // namespace tb
