/*
 * Collects the slots and the banknote canvas once, on creation, then switches them on and off as
 * one; they start switched off.
 */
#include "customers/payment/CheckoutDrawer.h"

#include "customers/payment/MoneyPack.h"
#include "platform/ui/Canvas.h"

namespace tb {

void CheckoutDrawer::OnCreate() {
    m_MoneySlots = Owner().GetAllInChildren<MoneyPack>();
    // The canvas may already be inactive, and a plain search could miss it.
    m_BanknoteCanvas = Owner().GetInChildren<Canvas>(Inactive::Include)->Owner();
    SetMoneyInteraction(false);
}

void CheckoutDrawer::SetMoneyInteraction(bool usable) {
    for (const Ref<MoneyPack>& slot : m_MoneySlots)
        slot->Owner().SetActive(usable);
    m_BanknoteCanvas->SetActive(usable);
}

} // namespace tb
