#pragma once

#include "platform/scene/SceneSingleton.h"

namespace tb {

/// Switches the player's control on and off. It is off between the end of a day and the start of the next.
class PlayerController final : public SceneSingleton<PlayerController> {
public:
    Ref<Object> m_PlayerResetTransform;

    /// Whether control is on, and whether the camera is included.
    Signal<bool, bool> onControllerEnabled;

    /// Whether the player has control (this hides the component's own flag).
    bool Enabled() const { return m_Enabled; }
    void EnableController(bool enable, bool includeCamera);
    void GoToPositon(Ref<Object> tran);

private:
    void OnEnable() override;
    void DayFinished() { EnableController(false, true); }
    void NewDayStarted() { EnableController(true, true); }

    bool m_Enabled = true;
};

} // namespace tb
