#pragma once

#include "platform/scene/System.h"

#include <memory>
#include <vector>

namespace tb {

class World;

/// The frame loop. One exists at a time; it owns the scene and the systems.
class Engine {
public:
    Engine();
    Engine(const Engine&) = delete;
    ~Engine();

    template <class S, class... Args> S& Add(Args&&... args) {
        return static_cast<S&>(*m_Systems.emplace_back(std::make_unique<S>(std::forward<Args>(args)...)));
    }

    /// Everything in a frame but drawing. Throws only a `FatalError`.
    void Simulate(float realSeconds);
    void Draw();
    /// Tells every component that the application is closing. Without this call, the run ends as if killed.
    void AnnounceQuit();

private:
    void StepPhysics();
    void RunSystems(void (System::*hook)());

    std::vector<std::unique_ptr<System>> m_Systems;
    std::unique_ptr<World> m_World;
    double m_PhysicsBacklog = 0; // seconds of game time
};

} // namespace tb
