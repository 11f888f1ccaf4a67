#pragma once

#include "customers/payment/PaymentPanel.h"

namespace tb {

class PosTerminal;
class Text;

/// The on-screen twin of the card terminal.
class VisaPanel final : public PaymentPanel {
public:
    Ref<PosTerminal> posTerminal;
    Ref<Text> m_InputText;

    void Open(bool isOpen);
};

} // namespace tb
