#pragma once

#include "platform/scene/Component.h"

namespace tb {

class DayCycleCanvas;
class DayCycleManager;

/// While enabled, it shows the finish-the-day hint and lets the player's input finish the day.
class NextDayInteraction final : public Component {
public:
    Ref<DayCycleManager> m_DayCycleManager;
    Ref<DayCycleCanvas> m_DayCycleCanvas;

    void FinishTheDay();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerInteractionDisable();
};

} // namespace tb
