#pragma once

#include "customers/checkout/CheckoutInteraction.h"

namespace tb {

/// Moves a part of the HUD off the counter's screens while the player serves.
class ShiftedWhileServing final : public Component {
public:
    explicit ShiftedWhileServing(Vec2 shift) : m_Shift(shift, 0) {}

private:
    void LateUpdate() override {
        const bool serving = CheckoutInteraction::Instance()->IsServing();
        if (std::exchange(m_Shifted, serving) != serving)
            Owner().SetLocalPosition(serving ? m_Shift : Vec3());
    }

    Vec3 m_Shift;
    bool m_Shifted = false;
};

} // namespace tb
