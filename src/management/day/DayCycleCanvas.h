/*
 * Switches the finish-the-day hint on and off, and does nothing where no indicator is assigned.
 */
#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// Holds the finish-the-day hint.
class DayCycleCanvas final : public Component {
public:
    Ref<Object> m_FinishTheDayIndicator;

    void SetFinishTheDay(bool show) {
        if (m_FinishTheDayIndicator)
            m_FinishTheDayIndicator->SetActive(show);
    }
};

} // namespace tb
