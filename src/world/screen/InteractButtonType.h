#pragma once

namespace tb::Veltro {

/// The on-screen action buttons.
enum class InteractButtonType {
    None = 0,
    LeaveCheckOut = 1,
    Throw = 2,
    Take = 3,
    Place = 5,
    Sell = 6,
    SetPrice = 7,
    LeaveComputer = 8,
    Rotate = 9,
    Use = 10,
    Hold = 11, // use, where it has to be held
    Drop = 12,
    Pack = 13,
    OpenClose = 14,
    Cancel = 15,
};

} // namespace tb::Veltro
