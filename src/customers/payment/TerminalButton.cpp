/*
 * Passes key presses on to a terminal, chosen anew at each press: the key's own if set, otherwise
 * the one at the current counter.
 */
#include "customers/payment/TerminalButton.h"

#include "customers/checkout/CheckoutInteraction.h"
#include "customers/payment/PosTerminal.h"

namespace tb {

void TerminalButton::AddChar(const std::string& character) { Terminal().AddChar(character); }

void TerminalButton::RemoveCharacter() { Terminal().RemoveCharacter(); }

void TerminalButton::Approve() { Terminal().Approve(); }

PosTerminal& TerminalButton::Terminal() const {
    return m_PosTerminal ? *m_PosTerminal : *CheckoutInteraction::Instance()->Counter()->m_PosTerminal;
}

} // namespace tb
