#pragma once

#include "platform/scene/Template.h"

namespace tb {

/// Reuses the copies of templates. Spawning restores the template's local pose and scale and makes the object the last
/// child of its parent; every other field keeps its value. The pool is emptied with the scene.
class Pool {
public:
    static Object& Spawn(const Template& source, Ref<Object> parent = {});
    /// At a world pose.
    static Object& Spawn(const Template& source, Vec3 position, Quat rotation, Ref<Object> parent = {});

    /// The same, answering a component of the copy's root.
    template <class T> static Ref<T> Spawn(const Template& source, Ref<Object> parent = {}) {
        return Spawn(source, parent).Get<T>();
    }
    template <class T>
    static Ref<T> Spawn(const Template& source, Vec3 position, Quat rotation, Ref<Object> parent = {}) {
        return Spawn(source, position, rotation, parent).Get<T>();
    }

    /// Deactivates the object, ends the tweens in its tree and takes it from its parent. An object that the pool never
    /// made is put away but not handed out again. A second despawn, or an empty handle, is harmless.
    static void Despawn(Ref<Object> object);
    static void Despawn(Ref<Component> component);
    static bool IsDespawned(const Object& object);
    /// Whether the pool made the object, so that it can hand it out again once despawned.
    static bool Made(const Object& object);

private:
    struct Shelves;
    static Object& Take(const Template& source, Ref<Object> parent, const std::function<void(Object&)>& place);
};

} // namespace tb
