/*
 * Turns a press on the world into a press of the button that the camera ray meets, unless
 * something is in the way or it is out of reach.
 */
#include "platform/input/ColliderButtonSystem.h"

#include "platform/drawing/Camera.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"

namespace tb {

ColliderButtonSystem::ColliderButtonSystem() {
    InputSystem::Instance().onWorldPressed.Connect(this, [](Vec2 pixel) {
        if (const Ref<ColliderButton> button = ButtonAt(pixel))
            button->onPressed.Raise();
    });
}

Ref<ColliderButton> ColliderButtonSystem::ButtonAt(Vec2 pixel) {
    constexpr float kFarthest = 20;
    constexpr LayerMask kInTheWay = {Layer::Default, Layer::Ground, Layer::Furniture, Layer::Box};
    const Ray ray = Camera::Main().ScreenToRay(pixel);
    const auto hit = Physics::Raycast(ray, kFarthest, {Layer::Interactable});
    // Stopping 0.01 short keeps a surface level with the button from counting as an obstacle.
    if (!hit || Physics::Raycast(ray, hit->distance - 0.01f, kInTheWay, Physics::Triggers::Ignore))
        return {};
    const Ref<ColliderButton> button = hit->collider->Get<ColliderButton>();
    // Only the nearest interactable hit counts: if it has no running button, nothing behind it is
    // tried.
    return button && button->IsRunning() && hit->distance <= button->m_Reach ? button : nullptr;
}

} // namespace tb
