#pragma once

#include "platform/motion/RoutineRunner.h"
#include "platform/motion/TweenRunner.h"
#include "platform/scene/Scenes.h"

#include <array>

namespace tb {

/// Owns every object and runs the components' lifecycle. Only the engine's own code uses it.
class World {
public:
    World();
    World(const World&) = delete;
    ~World();

    static World& Current();

    RoutineRunner& Routines() { return m_Routines; }
    TweenRunner& Tweens() { return m_Tweens; }
    std::vector<Object*>& Roots() { return m_Roots; }
    int ObjectCount() const { return int(m_Objects.size()); }
    /// An inactive parent outside the scene tree, for despawned objects and template samples. Emptied on unload.
    Object& Limbo() { return *m_Limbo; }

    Object& NewObject(std::string name, Object* parent);
    void OnAttached(Component& component);
    /// After a change of the object's own flag or of its parent.
    void RefreshActive(Object& object);
    /// Enables or disables the component if its flags now ask for that.
    void Sync(Component& component);

    void BeginBuild() { ++m_BuildDepth; }
    void EndBuild(bool succeeded);
    void BuildScene(const SceneDefinition& scene);
    void UnloadScene();

    void DestroyLater(Object& object) { m_DoomedObjects.push_back(object); }
    void DestroyLater(Component& component) { m_DoomedComponents.push_back(component); }
    void Destroy(const std::vector<Object*>& objects);
    /// Carries out the frame's destructions and frees what is over. No game code may be running.
    void Sweep();

    void StartPending();
    void Update() { Tick(0, &Component::Update); }
    void PhysicsStep() { Tick(1, &Component::PhysicsStep); }
    void LateUpdate() { Tick(2, &Component::LateUpdate); }
    void AnnounceQuit();

private:
    using Components = std::vector<Ref<Component>>;

    static void Call(Component& component, void (Component::*callback)());
    static void CollectTree(Object& object, std::vector<Object*>& objects);
    static void SortBy(const StartOrder& order, Components& components);
    static void Detach(Object& object);

    void PropagateActive(Object& object, bool active);
    void Wake(std::size_t first);
    void Sleep(std::size_t first);
    void Retire(const Components& components);
    void Bury(Object& object);
    void Bury(Component& component);
    void List(Component& component);
    void Tick(int list, void (Component::*callback)());
    void DestroyScene(bool keptToo);

    std::vector<std::unique_ptr<Object>> m_Objects;
    std::vector<Object*> m_Roots;
    std::unique_ptr<Object> m_Limbo;

    int m_BuildDepth = 0;
    Components m_Unborn;   // added inside a build scope
    Components m_Changing; // a stack of batches being woken or put to sleep; callbacks push further ones
    Components m_Unstarted;
    std::array<Components, 3> m_Ticking;

    std::vector<Ref<Object>> m_DoomedObjects;
    Components m_DoomedComponents;
    // Destroyed, but kept until the end of the frame: their own code may still be on the stack.
    std::vector<std::unique_ptr<Referable>> m_Graveyard;

    RoutineRunner m_Routines;
    TweenRunner m_Tweens;
};

} // namespace tb
