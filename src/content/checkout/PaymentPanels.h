#pragma once

namespace tb {

/// The screen "Payment" with its panels "Cash" and "Card", handed to the game screen.
void BuildPaymentPanels();

} // namespace tb
