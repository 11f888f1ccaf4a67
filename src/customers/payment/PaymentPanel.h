#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// What the cash panel and the card panel share: each takes the place of the leave button while it is open, and
/// switches the register's display to its kind of payment.
class PaymentPanel : public Component {
public:
    static constexpr const char* kCashScreenTag = "ScreenMoneyCash";
    static constexpr const char* kCardScreenTag = "ScreenCard";

    Ref<Object> panel;
    Ref<Object> leaveBtnCheckOut;

    bool IsOpen() const { return panel->ActiveSelf(); }

protected:
    void Show(bool isOpen, std::string_view screenTag);
};

} // namespace tb
