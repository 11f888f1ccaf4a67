#pragma once

#include "platform/scene/SceneSingleton.h"

namespace tb {

/// The dot at the centre of the screen. It hides while control is off with the camera included.
class PlayerAimCanvas final : public SceneSingleton<PlayerAimCanvas> {
public:
    Ref<Object> m_AimIndicator;

    void SetEnableAimIndicator(bool enable) { m_AimIndicator->SetActive(enable); }

private:
    void Start() override;
    void OnControllerEnabled(bool enabled, bool includeCamera) { SetEnableAimIndicator(enabled || !includeCamera); }
};

} // namespace tb
