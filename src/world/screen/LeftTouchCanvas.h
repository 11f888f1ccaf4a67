#pragma once

#include "platform/scene/SceneSingleton.h"

namespace tb {

/// The walking area on the left of the screen, which the tutorial takes away while the player should stand still.
class LeftTouchCanvas final : public SceneSingleton<LeftTouchCanvas> {
public:
    Ref<Object> m_Touch;

    void EnableTouch(bool value) { m_Touch->SetActive(value); }
};

} // namespace tb
