#include "customers/payment/PaymentPanel.h"

#include "customers/checkout/CheckoutInteraction.h"
#include "platform/ui/CanvasGroup.h"

namespace tb {

void PaymentPanel::Show(bool isOpen, std::string_view screenTag) {
    panel->SetActive(isOpen);
    leaveBtnCheckOut->SetActive(!isOpen);
    // Every counter has its own pair of screens, and rests on the cash one.
    const std::string_view shown = isOpen ? screenTag : kCashScreenTag;
    const Object& counter = CheckoutInteraction::Instance()->Counter()->Owner();
    for (const Ref<CanvasGroup>& screen : counter.GetAllInChildren<CanvasGroup>()) {
        const std::string& tag = screen->Owner().Tag();
        if (tag == kCashScreenTag || tag == kCardScreenTag)
            screen->SetAlpha(tag == shown ? 1 : 0);
    }
}

} // namespace tb
