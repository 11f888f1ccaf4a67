#pragma once

#include "customers/payment/PaymentPanel.h"

namespace tb {

class Button;
class Checkout;
class MoneyCheckOutPanel;
class MoneyPack;

/// A denomination button of the cash panel.
class MoneyCheckoutObj final : public Component {
public:
    void Init(Ref<MoneyCheckOutPanel> panel, int slotIndex);
    void OnClickMoney();

private:
    int index = 0; // of the drawer slot that it stands for
    Ref<MoneyCheckOutPanel> controller;
};

/// The on-screen twin of the drawer, with the buttons that hand the change over or take it all back.
class MoneyCheckOutPanel final : public PaymentPanel {
public:
    Ref<Checkout> currentCheckout;
    std::vector<Ref<MoneyCheckoutObj>> moneysUI; // in the order of the drawer's slots
    Ref<Button> okBtn;
    Ref<Button> resetBtn;

    void Init();
    void Open(bool isOpen);
    void OnAddMoney(Ref<MoneyPack> slot) { moneysPay.push_back(slot); }
    void OnClickOkBtn();
    void OnClickResetBtn();

private:
    std::vector<Ref<MoneyPack>> moneysPay;
};

} // namespace tb
