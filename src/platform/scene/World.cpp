/*
 * Owns the objects and drives each component from creation to burial. New or reactivated
 * components pass through `Wake`, which creates them and lets `Sync` enable them; `StartPending`
 * starts them before the next tick, and `List` enters them for the callbacks they ask for.
 * Destruction is queued, and `Sweep` carries it out through `Retire` and `Bury`. Game callbacks
 * can re-enter nearly every step, so flags are set before a callback runs and lists are walked by
 * index or from a copy.
 */
#include "platform/scene/World.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace tb {
namespace {

World* g_World = nullptr;

} // namespace

World::World() {
    if (g_World)
        throw std::logic_error("Only one engine can run at a time");
    g_World = this;
    m_Limbo = std::make_unique<Object>("(limbo)");
    m_Limbo->m_ActiveSelf = m_Limbo->m_ActiveInHierarchy = false;
}

World::~World() {
    m_Unborn.clear();
    while (!m_Objects.empty())
        DestroyScene(true);
    // Cleared last, because callbacks during the destruction above may still ask for `Current()`.
    g_World = nullptr;
}

World& World::Current() {
    if (!g_World)
        throw std::logic_error("No engine is running");
    return *g_World;
}

// Adds the component's class and path to a `logic_error` before `Guard` sees it; other exceptions
// reach `Guard` unchanged.
void World::Call(Component& component, void (Component::*callback)()) {
    Guard([&] {
        try {
            (component.*callback)();
        } catch (const std::logic_error& error) {
            throw std::logic_error(
                fmt::format("{} (in {} of {})", error.what(), TypeName(typeid(component)), component.Owner().Path()));
        }
    });
}

Object& World::NewObject(std::string name, Object* parent) {
    Object& object = *m_Objects.emplace_back(std::make_unique<Object>(std::move(name)));
    // Must match the object's place in `m_Objects`, since `Bury` uses it to remove the object
    // without a search.
    object.m_StoreIndex = m_Objects.size() - 1;
    object.m_Parent = parent;
    object.m_ActiveInHierarchy = !parent || parent->m_ActiveInHierarchy;
    object.Siblings().push_back(&object);
    if (parent)
        parent->NotifyHierarchyChanged();
    return object;
}

void World::OnAttached(Component& component) {
    m_Changing.push_back(component);
    Wake(m_Changing.size() - 1);
}

void World::RefreshActive(Object& object) {
    const bool active = object.m_ActiveSelf && (!object.m_Parent || object.m_Parent->m_ActiveInHierarchy);
    if (active == object.m_ActiveInHierarchy || object.m_Destroyed)
        return;
    const std::size_t first = m_Changing.size();
    // The whole subtree gets its new flag before the first callback runs, so no callback sees a
    // half-switched tree.
    PropagateActive(object, active);
    if (active)
        Wake(first);
    else
        Sleep(first);
}

void World::PropagateActive(Object& object, bool active) {
    object.m_ActiveInHierarchy = active;
    for (const auto& component : object.m_Components)
        m_Changing.push_back(*component);
    for (Object* child : object.m_Children) {
        // A child that is switched off itself is inactive either way, so its subtree does not
        // change.
        if (child->m_ActiveSelf)
            PropagateActive(*child, active);
    }
}

// Handles the batch from `first` to the present end in two passes, so every `OnCreate` comes
// before the batch's first `OnEnable`. Callbacks may push further batches above `end`; each
// removes its own entries before it returns.
void World::Wake(std::size_t first) {
    const std::size_t end = m_Changing.size();
    for (std::size_t i = first; i < end; ++i) {
        Component* component = m_Changing[i].Get();
        if (!component || component->m_Created || component->m_Destroyed)
            continue;
        // Components on an inactive object are passed over here, and get their `OnCreate` when
        // `RefreshActive` wakes the object.
        if (m_BuildDepth > 0) {
            m_Unborn.push_back(component);
        } else if (component->Owner().m_ActiveInHierarchy) {
            // Set before the call, so that a nested `Wake` from within `OnCreate` does not create
            // the component again.
            component->m_Created = true;
            Call(*component, &Component::OnCreate);
        }
    }
    for (std::size_t i = first; i < end; ++i) {
        if (Component* component = m_Changing[i].Get())
            Sync(*component);
    }
    m_Changing.resize(first);
}

void World::Sleep(std::size_t first) {
    const std::size_t end = m_Changing.size();
    // Routines stop for the whole batch before the first `OnDisable` runs.
    for (std::size_t i = first; i < end; ++i)
        m_Changing[i]->StopRoutines();
    for (std::size_t i = first; i < end; ++i) {
        if (Component* component = m_Changing[i].Get())
            Sync(*component);
    }
    m_Changing.resize(first);
}

void World::Sync(Component& component) {
    const bool shouldRun =
        component.m_Created && component.m_Enabled && !component.m_Destroyed && component.Owner().m_ActiveInHierarchy;
    // `m_Running` changes before the callback, so a nested `Sync` finds nothing to do unless the
    // flags have changed again.
    if (std::exchange(component.m_Running, shouldRun) == shouldRun)
        return;
    // A component that has started goes straight back to its tick lists; one that has not waits
    // for `Start`. Enabling it twice before then queues it twice, but `m_Started` lets `Start` run
    // once.
    if (shouldRun && component.m_Started)
        List(component);
    else if (shouldRun)
        m_Unstarted.push_back(component);
    Call(component, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void World::EndBuild(bool succeeded) {
    if (--m_BuildDepth > 0)
        return;
    const std::size_t first = m_Changing.size();
    if (succeeded)
        m_Changing.insert(m_Changing.end(), m_Unborn.begin(), m_Unborn.end());
    // Emptied before `Wake`, since an `OnCreate` may open a build scope of its own, which must not
    // find these entries again.
    m_Unborn.clear();
    Wake(first);
}

// Ranks by exact class, so a derived class does not match its listed base. With three `first`
// classes the ranks are -3, -2 and -1, unlisted classes get 0, and the `last` classes get 1, 2 and
// so on. The stable sort keeps the existing order among equal ranks.
void World::SortBy(const StartOrder& order, Components& components) {
    const auto rank = [&](const Ref<Component>& component) -> std::ptrdiff_t {
        if (!component)
            return 0;
        const Component& target = *component;
        const std::type_index type = typeid(target);
        if (const auto found = std::ranges::find(order.first, type); found != order.first.end())
            return found - order.first.end();
        const auto found = std::ranges::find(order.last, type);
        return found == order.last.end() ? 0 : found - order.last.begin() + 1;
    };
    std::vector<std::pair<std::ptrdiff_t, Ref<Component>>> ranked;
    for (const Ref<Component>& component : components)
        ranked.emplace_back(rank(component), component);
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::ranges::transform(ranked, components.begin(), [](const auto& entry) { return entry.second; });
}

void World::BuildScene(const SceneDefinition& scene) {
    BeginBuild();
    try {
        scene.build();
    } catch (const FatalError&) {
        EndBuild(false);
        throw;
    } catch (const std::exception& error) {
        EndBuild(false);
        throw FatalError(fmt::format("The scene \"{}\" cannot be built: {}", scene.name, error.what()));
    }
    // Sorting before `EndBuild` sets the order of `OnCreate` and `OnEnable`. The second sort sets
    // that of `Start`, as callbacks may have queued components of their own in between.
    SortBy(scene.order, m_Unborn);
    EndBuild(true);
    SortBy(scene.order, m_Unstarted);
}

void World::UnloadScene() { DestroyScene(false); }

void World::DestroyScene(bool keptToo) {
    // Callbacks may make or despawn further objects, so this goes on until none is left.
    for (;;) {
        std::vector<Object*> doomed;
        std::ranges::copy_if(m_Roots, std::back_inserter(doomed),
                             [&](const Object* root) { return keptToo || !root->m_KeptAcrossScenes; });
        // Limbo is emptied even when kept roots stay, which ends despawned copies and template
        // samples.
        std::ranges::copy(m_Limbo->m_Children, std::back_inserter(doomed));
        if (doomed.empty())
            return;
        Destroy(doomed);
        Sweep();
    }
}

void World::CollectTree(Object& object, std::vector<Object*>& objects) {
    // An object reached twice, as a root and below another root, is listed once.
    if (std::exchange(object.m_Destroyed, true))
        return;
    objects.push_back(&object);
    for (Object* child : object.m_Children)
        CollectTree(*child, objects);
}

void World::Destroy(const std::vector<Object*>& roots) {
    std::vector<Object*> objects;
    for (Object* root : roots)
        CollectTree(*root, objects);
    Components components;
    for (Object* object : objects) {
        object->m_ActiveInHierarchy = false;
        for (const auto& component : object->m_Components)
            components.push_back(*component);
    }
    Retire(components);
    // Parents come first in the list, so each child finds that it has been let go already.
    for (Object* object : objects)
        Bury(*object);
}

// Works in three passes: mark all, disable all, then call `OnDestroy`. No component gets
// `OnDestroy` while another of the batch still awaits its `OnDisable`, and one that was never
// created gets no `OnDestroy`.
void World::Retire(const Components& components) {
    Components leaving;
    for (const Ref<Component>& component : components) {
        if (component && !std::exchange(component->m_Destroyed, true))
            leaving.push_back(component);
    }
    for (const Ref<Component>& component : leaving) {
        if (component)
            Sync(*component);
    }
    for (const Ref<Component>& component : leaving) {
        if (component && component->m_Created)
            Call(*component, &Component::OnDestroy);
    }
}

void World::Detach(Object& object) {
    std::erase(object.Siblings(), &object);
    if (Object* parent = std::exchange(object.m_Parent, nullptr))
        parent->NotifyHierarchyChanged();
}

void World::Bury(Object& object) {
    // A parent buried earlier has cleared its child list, and the graveyard keeps its memory valid
    // for this check.
    if (object.m_Parent && !object.m_Parent->Life().IsAlive())
        object.m_Parent = nullptr;
    else
        Detach(object);

    // A callback may have given it new children.
    std::vector<Object*> late;
    std::ranges::copy_if(object.m_Children, std::back_inserter(late),
                         [](Object* child) { return !child->m_Destroyed; });
    if (!late.empty())
        Destroy(late);
    object.m_Children.clear();

    for (const auto& component : object.m_Components)
        component->Expire();
    object.Expire();

    // Read only now, as destroying late children may have moved this object. The last object fills
    // the gap: burying index 1 of 5 moves the object at 4 to 1 and updates its index.
    const std::size_t index = object.m_StoreIndex;
    std::swap(m_Objects[index], m_Objects.back());
    m_Objects[index]->m_StoreIndex = index;
    m_Graveyard.push_back(std::move(m_Objects.back()));
    m_Objects.pop_back();
}

void World::Bury(Component& component) {
    auto& siblings = component.Owner().m_Components;
    const auto found = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    component.Expire();
    // Ownership moves to the graveyard before the erase, which would otherwise free the component
    // at once.
    m_Graveyard.push_back(std::move(*found));
    siblings.erase(found);
}

void World::Sweep() {
    // Callbacks may doom more, so this repeats until both lists are empty. Each list is taken out
    // first, so new entries never join the one being walked.
    while (!m_DoomedComponents.empty() || !m_DoomedObjects.empty()) {
        const Components components = std::exchange(m_DoomedComponents, {});
        Retire(components);
        for (const Ref<Component>& component : components) {
            if (component)
                Bury(*component);
        }
        for (const Ref<Object>& object : std::exchange(m_DoomedObjects, {})) {
            if (object)
                Destroy({object.Get()});
        }
    }
    m_Routines.Sweep();
    m_Tweens.Sweep();
    std::exchange(m_Graveyard, {});
}

void World::StartPending() {
    // The size is read anew each time, so components that a `Start` adds are started in this pass
    // too. One that is not running is dropped, and `Sync` queues it again when it is next enabled.
    for (std::size_t i = 0; i < m_Unstarted.size(); ++i) {
        Component* component = m_Unstarted[i].Get();
        if (!component || !component->m_Running || std::exchange(component->m_Started, true))
            continue;
        List(*component);
        Call(*component, &Component::Start);
    }
    m_Unstarted.clear();
}

void World::List(Component& component) {
    for (std::size_t list = 0; list < m_Ticking.size(); ++list) {
        // Bits 0, 1 and 2 stand for `Update`, `PhysicsStep` and `LateUpdate`. With ticks 5 and
        // listed 1, only list 2 gains the component, and listed becomes 5.
        if (component.m_Ticks & ~component.m_Listed & (1 << list))
            m_Ticking[list].push_back(component);
    }
    component.m_Listed |= component.m_Ticks;
}

void World::Tick(int list, void (Component::*callback)()) {
    StartPending();
    Components& components = m_Ticking[list];
    // Taken after `StartPending`, so newly started components tick at once, while those listed by
    // a callback wait for the next tick.
    const std::size_t count = components.size();
    const int bit = 1 << list;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i].Get();
        if (!component)
            continue;
        if (!component->m_Running || !(component->m_Ticks & bit)) {
            // Clearing the bit lets `List` enter the component again later.
            component->m_Listed &= ~bit;
            continue;
        }
        components[kept++] = components[i];
        Call(*component, callback);
    }
    // Removes only the gap left by dropped entries. With a count of 5, 3 kept and 1 added
    // meanwhile, indices 3 and 4 go and the added one moves to 3.
    components.erase(components.begin() + kept, components.begin() + count);
}

void World::AnnounceQuit() {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        if (component && component->m_Created)
            Call(*component, &Component::OnQuit);
    }
}

} // namespace tb
