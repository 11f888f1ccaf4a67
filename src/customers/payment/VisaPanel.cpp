/*
 * Ties the panel to the current counter's terminal; opening also switches that terminal's keys on
 * and copies its display, while closing leaves the keys alone.
 */
#include "customers/payment/VisaPanel.h"

#include "customers/checkout/CheckoutInteraction.h"
#include "customers/payment/PosTerminal.h"
#include "platform/ui/Text.h"

namespace tb {

void VisaPanel::Open(bool isOpen) {
    posTerminal = CheckoutInteraction::Instance()->Counter()->m_PosTerminal;
    if (isOpen) {
        posTerminal->SetEnablePosInteraction(true);
        m_InputText->SetText(posTerminal->Display());
    }
    Show(isOpen, kCardScreenTag);
}

} // namespace tb
