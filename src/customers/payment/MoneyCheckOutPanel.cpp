/*
 * Turns clicks on the panel into pieces of change on the counter. A denomination click is recorded
 * in moneysPay and passed to the checkout, and a reset plays that record back as removals. Open
 * sets the counter that the clicks work on, so it has to come first.
 */
#include "customers/payment/MoneyCheckOutPanel.h"

#include "customers/checkout/CheckoutInteraction.h"
#include "customers/payment/CheckoutDrawer.h"
#include "platform/ui/Button.h"
#include "world/interaction/PlayerInteraction.h"

namespace tb {

void MoneyCheckoutObj::Init(Ref<MoneyCheckOutPanel> panel, int slotIndex) {
    controller = panel;
    index = slotIndex;
    Get<Button>()->onClick.Connect(this, &MoneyCheckoutObj::OnClickMoney);
}

void MoneyCheckoutObj::OnClickMoney() {
    Checkout& checkout = *controller->currentCheckout;
    const Ref<MoneyPack> slot = checkout.m_CheckoutDrawer->m_MoneySlots.at(index);
    controller->OnAddMoney(slot);
    checkout.AddOrRemoveChange(slot, true);
}

void MoneyCheckOutPanel::Init() {
    moneysPay.clear();
    for (int index = 0; index < int(moneysUI.size()); ++index)
        moneysUI[index]->Init(this, index);
    okBtn->onClick.Connect(this, &MoneyCheckOutPanel::OnClickOkBtn);
    resetBtn->onClick.Connect(this, &MoneyCheckOutPanel::OnClickResetBtn);
}

void MoneyCheckOutPanel::Open(bool isOpen) {
    currentCheckout = CheckoutInteraction::Instance()->Counter();
    Show(isOpen, kCashScreenTag);
}

void MoneyCheckOutPanel::OnClickResetBtn() {
    // A slot clicked three times is listed three times, so three pieces are taken back.
    for (const Ref<MoneyPack>& slot : std::exchange(moneysPay, {}))
        currentCheckout->AddOrRemoveChange(slot, false);
}

void MoneyCheckOutPanel::OnClickOkBtn() {
    // A sale that does not go through leaves the panel open, so the change can still be altered.
    if (!currentCheckout->TryFinishingCashPayment())
        return;
    PlayerInteraction::Instance()->OnApproveCheckout();
    Open(false);
}

} // namespace tb
