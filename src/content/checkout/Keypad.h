#pragma once

#include "content/ui/Kit.h"

namespace tb {

class PosTerminal;

/// Fills a column with the keys of a card terminal: "Keys/0" to "Keys/9", "Keys/Point", "Keys/Delete" and "Approve".
/// Without a terminal they work the one that the player stands at.
std::vector<Ref<Button>> AddKeypad(Object& column, Ref<PosTerminal> terminal, Vec2 keySize);

} // namespace tb
