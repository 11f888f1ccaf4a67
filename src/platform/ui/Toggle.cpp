/*
 * Keeps the state and the two objects that show it in step.
 */
#include "platform/ui/Toggle.h"

namespace tb {

void Toggle::SetIsOn(bool on) {
    if (on == m_IsOn)
        return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

// Also applies an unchanged state, which OnCreate relies on.
void Toggle::SetIsOnWithoutNotify(bool on) {
    m_IsOn = on;
    if (m_ShownWhenOn)
        m_ShownWhenOn->SetActive(on);
    if (m_ShownWhenOff)
        m_ShownWhenOff->SetActive(!on);
}

} // namespace tb
