/*
 * Holds three independent camera helpers: one sizes the view once at the start, one zooms by
 * pinch, and one turns an object late in each frame.
 */
#include "presentation/widgets/framework/CameraWidgets.h"

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/input/InputSystem.h"

namespace tb {

void MatchWidth::Start() {
    constexpr Vec2 kPhone{1080, 2340};
    // The size is half the height: a width of 10 gives 10 / 1080 * 0.5 * 2340, about 10.83.
    const float halfHeight = sceneWidth / kPhone.x * 0.5f * kPhone.y;
    Get<ViewCamera>()->m_OrthographicSize = halfHeight;
    Log::Info("desiredHalfHeight {}", ToText(halfHeight));
}

void PinchZoom::Update() {
    const std::vector<InputSystem::Finger>& fingers = InputSystem::Instance().Fingers();
    if (fingers.size() != 2)
        return;
    // Positive when the fingers close: from 300 to 280 pixels is 20, which at a speed of 0.5 adds
    // 10 and so shows more.
    const float closing = glm::distance(fingers[0].previous, fingers[1].previous) -
                          glm::distance(fingers[0].position, fingers[1].position);
    if (camera->m_Orthographic)
        camera->m_OrthographicSize = std::max(camera->m_OrthographicSize + closing * orthoZoomSpeed, 0.1f);
    else
        camera->m_FieldOfView = std::clamp(camera->m_FieldOfView + closing * perspectiveZoomSpeed, 0.1f, 179.9f);
}

void OrthoBillBoard::LateUpdate() {
    if (FacedObject)
        Owner().LookAt(FacedObject->Position());
    else if (const Ref<ViewCamera> view = ViewCamera::Live())
        Owner().LookAt(view->Owner().Position());
}

} // namespace tb
