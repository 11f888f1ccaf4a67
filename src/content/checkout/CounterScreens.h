#pragma once

namespace tb {

class Checkout;

// The lit parts of a counter. Each adds a child to the counter's object and wires it in.
void AddProductScreen(Checkout& checkout);
void AddRegisterScreen(Checkout& checkout);
void AddCardTerminal(Checkout& checkout);

} // namespace tb
