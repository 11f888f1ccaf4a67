/*
 * Hands out copies of templates and takes them back for reuse. A copy carries a Pooled mark with
 * its template and original local pose; Despawn switches it off, moves it under the world's limbo
 * object and puts it on its recipe's spare list. Take prefers such a spare and otherwise
 * instantiates a new copy. Being a child of limbo is what counts as despawned.
 */
#include "platform/scene/Pool.h"

#include "platform/scene/TemplateRecipe.h"
#include "platform/scene/World.h"

namespace tb {
namespace {

/// Marks a copy that the pool made, and remembers how the template left it.
struct Pooled final : Component {
    Template source;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
};

void KillTweensInTree(Object& object) {
    object.KillTweens();
    for (Object* child : object.Children())
        KillTweensInTree(*child);
}

Ref<Object> TakeSpare(std::vector<Ref<Object>>& spare) {
    // Entries can be out of date, because the object was destroyed or moved out of limbo by other
    // means. Those are dropped for good on the way to a usable one.
    while (!spare.empty()) {
        const Ref<Object> object = spare.back();
        spare.pop_back();
        if (object && Pool::IsDespawned(*object))
            return object;
    }
    return {};
}

} // namespace

Object& Pool::Spawn(const Template& source, Ref<Object> parent) {
    return Take(source, parent, [](Object&) {});
}

Object& Pool::Spawn(const Template& source, Vec3 position, Quat rotation, Ref<Object> parent) {
    return Take(source, parent, [&](Object& object) { object.SetPose(position, rotation); });
}

Object& Pool::Take(const Template& source, Ref<Object> parent, const std::function<void(Object&)>& place) {
    source.Checked();
    if (const Ref<Object> object = TakeSpare(source.m_Recipe->spare)) {
        const Pooled& mark = *object->Get<Pooled>();
        object->SetActive(false); // someone may have switched it on while it was put away
        object->SetParent(parent, false);
        object->SetLocalPosition(mark.position);
        object->SetLocalRotation(mark.rotation);
        object->SetLocalScale(mark.scale);
        place(*object);
        // Switched on last, so that OnEnable finds the new parent and the final pose.
        object->SetActive(true);
        return *object;
    }

    // Holds back the creation of the components until the function ends, by which time the copy
    // has been placed.
    const BuildScope scope;
    Object& object = source.Instantiate(parent);
    Pooled& mark = object.Add<Pooled>();
    mark.SetEnabled(false);
    mark.source = source;
    // Noted before place runs, so that reuse restores the template's pose and not that of the
    // first spawn.
    mark.position = object.LocalPosition();
    mark.rotation = object.LocalRotation();
    mark.scale = object.LocalScale();
    place(object);
    object.SetActive(true);
    return object;
}

void Pool::Despawn(Ref<Object> object) {
    if (!object || IsDespawned(*object))
        return;
    object->SetActive(false);
    if (!object || IsDespawned(*object)) // by its own OnDisable
        return;
    KillTweensInTree(*object);
    object->SetParent(World::Current().Limbo());
    if (const Ref<Pooled> mark = object->Get<Pooled>())
        mark->source.m_Recipe->spare.push_back(object);
}

void Pool::Despawn(Ref<Component> component) {
    if (component)
        Despawn(component->Owner());
}

bool Pool::IsDespawned(const Object& object) { return object.Parent().Get() == &World::Current().Limbo(); }

bool Pool::Made(const Object& object) { return bool(object.Get<Pooled>()); }

} // namespace tb
