/*
 * Passes on the click that the base class recognises as a signal for other code.
 */
#pragma once

#include "platform/ui/Control.h"

namespace tb {

class Button final : public Control {
public:
    Signal<> onClick;

private:
    void Adjust(Placement& placement) const override;
    void OnClick(const Pointer&) override { onClick.Raise(); }
};

} // namespace tb
