/*
 * Holds an on/off state that clicks flip through SetIsOn, so listeners hear of them; creation
 * applies the initial state to the shown objects silently.
 */
#pragma once

#include "platform/ui/Control.h"

namespace tb {

/// On or off; a click switches it.
class Toggle final : public Control {
public:
    Ref<Object> m_ShownWhenOn;
    Ref<Object> m_ShownWhenOff;
    Signal<bool> onValueChanged;

    bool IsOn() const { return m_IsOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

private:
    void OnCreate() override { SetIsOnWithoutNotify(m_IsOn); }
    void OnClick(const Pointer&) override { SetIsOn(!m_IsOn); }

    bool m_IsOn = false;
};

} // namespace tb
