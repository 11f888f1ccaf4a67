#include "world/boxes/BoxRescue.h"

#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "world/inventory/DeliveryManager.h"

namespace tb {
namespace {

constexpr float kCheckInterval = 1; // seconds
constexpr float kDropHeight = 2;    // metres, to land on what may be waiting there

} // namespace

Routine BoxRescue::Watch() {
    while (true) {
        co_await Seconds(kCheckInterval);
        RescueIfLost();
    }
}

void BoxRescue::RescueIfLost() {
    const Ref<DeliveryManager> delivery = DeliveryManager::Instance();
    const Ref<RigidBody> body = Get<RigidBody>();
    if (!delivery || !body || body->IsKinematic())
        return;

    // A tall delivery, or a throw, may be out of reach for a moment and still come down well.
    const Vec3 at = Owner().Position();
    const Bounds& reach = delivery->m_PlayerReach;
    const bool inReach = at == glm::clamp(at, reach.min, reach.max);
    const bool inStack = glm::length(Flat(at - delivery->m_DeliveryPosition->Position())) < 1 && at.y > 0;
    if (inReach || inStack || (at.y > reach.min.y && !body->IsSleeping()))
        return;

    Log::Info("{} was out of reach, and is back at the delivery point", Owner().Name());
    Owner().SetPose(delivery->m_DeliveryPosition->Position() + kUp * kDropHeight, Quat());
    body->SetVelocity({});
}

} // namespace tb
