/*
 * Counts clicks that follow each other within the gap and raises a signal for the first and the
 * second.
 */
#include "presentation/widgets/framework/ButtonHandler.h"

#include "platform/core/Time.h"

namespace tb {

void ButtonHandler::OnClick(const Pointer&) {
    constexpr double kLongestGap = 0.3;
    // Clicks at 1.0, 1.2 and 1.4 count 1, 2 and 3: the second comes after m_OnClick was already
    // raised, and the third raises nothing.
    const double gap = Time::RealNow() - std::exchange(m_LastClickTime, Time::RealNow());
    m_ClickCount = gap < kLongestGap ? m_ClickCount + 1 : 1;
    OnPointerClick(m_ClickCount);
}

void ButtonHandler::OnPointerClick(int clickCount) {
    if (clickCount == 1)
        m_OnClick.Raise();
    else if (clickCount == 2)
        m_OnDoubleClick.Raise();
}

} // namespace tb
