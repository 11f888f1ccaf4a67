#pragma once

#include "platform/drawing/Camera.h"
#include "platform/scene/SceneSingleton.h"

namespace tb {

/// Applies the player's field of view to the first-person camera.
class CameraSettings final : public SceneSingleton<CameraSettings> {
public:
    Ref<ViewCamera> m_FPSCam;

    void SetFOV(float fov) { m_FPSCam->m_FieldOfView = fov; }
};

} // namespace tb
