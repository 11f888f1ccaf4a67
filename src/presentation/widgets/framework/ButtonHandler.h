#pragma once

#include "platform/ui/Control.h"

namespace tb {

/// Tells a click from the second click of a double one.
class ButtonHandler final : public Control {
public:
    Signal<> m_OnClick;
    Signal<> m_OnDoubleClick;

    void OnPointerClick(int clickCount);

private:
    void OnClick(const Pointer&) override;

    int m_ClickCount = 0;
    double m_LastClickTime = 0; // real time
};

} // namespace tb
