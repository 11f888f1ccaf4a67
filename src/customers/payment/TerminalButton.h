#pragma once

#include "platform/scene/Component.h"

namespace tb {

class PosTerminal;

/// A key of a card terminal. Without a terminal of its own it works the one that the player stands at.
class TerminalButton final : public Component {
public:
    Ref<PosTerminal> m_PosTerminal;

    void AddChar(const std::string& character);
    void RemoveCharacter();
    void Approve();

private:
    PosTerminal& Terminal() const;
};

} // namespace tb
