#pragma once

#include "platform/physics/IPhysicsBackend.h"
#include "platform/physics/OverlapTracker.h"
#include "platform/scene/System.h"

namespace tb {

/// Keeps the physics library's world in step with the colliders. Those that do not move cost nothing.
class PhysicsSystem final : public SystemOf<PhysicsSystem> {
public:
    explicit PhysicsSystem(std::unique_ptr<IPhysicsBackend> backend) : m_Backend(std::move(backend)) {}

    void StepPhysics(float seconds) override;

    void NoteStale(Collider& collider) { m_Stale.push_back(collider); }
    void Remove(Collider& collider);
    /// Hands the changes so far to the library.
    void Flush();

    // The colliders whose bounds qualify. The list holds until the next query.
    const std::vector<Collider*>& Near(const Bounds& bounds);
    const std::vector<Collider*>& Along(Vec3 from, Vec3 to);
    float Penetration(const Collider& a, const Collider& b) { return m_Backend->Penetration(a.m_Body, b.m_Body); }
    /// As of the last query or flush.
    static const Shape& ShapeOf(const Collider& collider) { return collider.m_Shape; }

    IPhysicsBackend& Backend() { return *m_Backend; }
    OverlapTracker& Overlaps() { return m_Overlaps; }

private:
    void Refresh(Collider& collider);
    void Rebuild(Collider& collider);
    static void Follow(const IPhysicsBackend::Motion& motion);

    std::unique_ptr<IPhysicsBackend> m_Backend;
    OverlapTracker m_Overlaps;
    std::vector<Ref<Collider>> m_Stale;
    std::vector<Collider*> m_Found;
    std::vector<IPhysicsBackend::Motion> m_Moved;
};

} // namespace tb
