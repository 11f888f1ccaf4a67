#include "platform/scene/Engine.h"

#include "platform/core/Guard.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"
#include "platform/core/TimeControl.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/World.h"

namespace tb {

Engine::Engine() : m_World(std::make_unique<World>()) { Time::Reset(); }

// Objects go first, then the state that they shared, then the systems that both used.
Engine::~Engine() {
    m_World.reset();
    EndRun();
    while (!m_Systems.empty())
        m_Systems.pop_back();
    EndRun();
}

void Engine::Simulate(float realSeconds) {
    World& world = *m_World;
    Time::BeginFrame(realSeconds);
    world.StartPending();
    RunSystems(&System::BeginFrame);
    StepPhysics();
    world.Update();
    world.Routines().Update();
    world.Tweens().Update();
    world.StartPending();
    RunSystems(&System::Advance);
    world.LateUpdate();
    world.Routines().EndFrame();
    world.Sweep();

    if (SceneLoader& loader = SceneLoader::Current(); loader.Prepare()) {
        loader.Unload();
        RunSystems(&System::OnSceneUnloaded);
        loader.Build();
    }
    world.StartPending();
    RunSystems(&System::EndFrame);
    ThrowPendingFatalError();
}

void Engine::StepPhysics() {
    if (Time::Scale() == 0)
        return;
    // A frame that is a little short still takes its step, or a 60 Hz screen would skip one now and double one later.
    constexpr double kEagerness = 0.25 * Time::kPhysicsStep;
    for (m_PhysicsBacklog += Time::Delta(); m_PhysicsBacklog + kEagerness >= Time::kPhysicsStep;
         m_PhysicsBacklog -= Time::kPhysicsStep) {
        m_World->PhysicsStep();
        for (const auto& system : m_Systems)
            Guard([&] { system->StepPhysics(Time::kPhysicsStep); });
    }
}

void Engine::Draw() {
    RunSystems(&System::Draw);
    ThrowPendingFatalError();
}

void Engine::AnnounceQuit() { m_World->AnnounceQuit(); }

void Engine::RunSystems(void (System::*hook)()) {
    for (std::size_t i = 0; i < m_Systems.size(); ++i)
        Guard([&] { (*m_Systems[i].*hook)(); });
}

} // namespace tb
