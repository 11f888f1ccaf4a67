/*
 * Sets up what checkouts need in the scene: the `CheckoutManager`, a marker for each counter, the
 * templates for money and cards, the player's mode and the payment panels. The player must exist
 * already, since the mode is added to that object. The mode and its pointer start switched off.
 */
#include "content/checkout/Checkouts.h"

#include "content/checkout/Currency.h"
#include "content/checkout/PaymentPanels.h"
#include "content/furniture/Furnishing.h"
#include "content/store/StoreLayout.h"
#include "customers/checkout/CheckoutInteraction.h"
#include "customers/checkout/CheckoutManager.h"
#include "customers/payment/MoneyGenerator.h"
#include "platform/input/Input.h"
#include "world/interaction/PlayerInteraction.h"

namespace tb {
namespace {

void AddMoney(Object& root) {
    MoneyGenerator& money = root.Add<MoneyGenerator>();
    money.m_CustomerPaymentPrefab = Currency::CashTemplate();
    money.m_CustomerCreditCard = Currency::CardTemplate();
    // The list keeps the order of `Denominations`, so one index means the same piece in both.
    for (std::size_t index = 0; index < Currency::Denominations().size(); ++index)
        money.m_MoneyPrefabs.push_back(Currency::PieceTemplate(index));
}

void AddPlayersMode() {
    Object& player = PlayerInteraction::Instance()->Owner();
    CheckoutInteraction& mode = player.Add<CheckoutInteraction>();
    mode.m_ProductLayer = Layer::Product;
    mode.m_MoneyLayer = Layer::Money;
    mode.m_PosTerminalLayer = Layer::Interactable;
    mode.m_Pointer = player.AddChild("Counter Pointer");
    mode.m_Pointer->Add<FreePointer>();
    mode.m_Pointer->SetActive(false);
    mode.SetEnabled(false);
}

} // namespace

void BuildCheckouts() {
    Object& root = Object::Create("Checkouts");
    root.Add<CheckoutManager>();
    // These only say where the counters stand.
    const Rect zone = StoreLayout::kCheckoutZone;
    // The depths are added to the zone's near edge, which puts the two counters 4.2 - 1.35 = 2.85
    // m apart.
    for (const float depth : kCounterDepths)
        root.AddChild("Default", {zone.max.x - 2.2f, 0, zone.min.y + depth}).Add<Checkout>().m_ID = kCounterId;

    AddMoney(root);
    AddPlayersMode();
    BuildPaymentPanels();
}

} // namespace tb
