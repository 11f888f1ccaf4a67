#pragma once

#include "customers/checkout/Checkout.h"
#include "customers/checkout/CheckoutManager.h"
#include "customers/shopping/Customer.h"
#include "customers/shopping/CustomerSpeech.h"
#include "customers/spawning/CustomerGenerator.h"
#include "management/money/MoneyManager.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"
#include "playtest/CounterClerk.h"
#include "playtest/Walker.h"
#include "support/PlayTest.h"
#include "world/interaction/PlayerInteraction.h"

namespace tb {

/// A stocked store in which a test sends customers with carts of its choosing to the counters.
template <class Base> class WithCounters : public Base {
protected:
    using CounterState = Checkout::State;

    void LaunchStocked(const Json& changes = Json::object()) {
        Json save = Base::Fixture("stocked_store.json");
        save["Progression"]["IsStoreOpen"] = false;
        save.merge_patch(changes);
        this->WriteSave(save);
        this->Launch();
        m_Incomes.clear();
        MoneyManager::Instance()->onMoneyTransition.Connect(&m_Listener, [this](float amount, auto type) {
            if (type == MoneyManager::TransitionType::CHECKOUT_INCOME)
                m_Incomes.push_back(amount);
        });
    }

    static Ref<Checkout> Counter(int index = 0) { return CheckoutManager::Instance()->Checkouts().at(index); }
    virtual CounterClerk Clerk() { return {this->Tool(), Counter()}; }

    /// Two units at 2.15 and one at 3.00: 7.30 in all.
    static ItemQuantity SmallCart() {
        ItemQuantity cart;
        cart.Products = {{1, 2}, {2, 1}};
        cart.ProductPrice = {{1, 2.15f}, {2, 3}};
        return cart;
    }

    static Ref<Customer> SendCustomer(ItemQuantity cart = SmallCart()) {
        const Ref<Customer> customer = CustomerGenerator::Instance()->Spawn(Counter()->Owner().ToWorld({-1.5f, 0, 1}));
        customer->SetShoppingCart(std::move(cart));
        customer->GoToCheckout();
        return customer;
    }

    /// What the newest bubble over that person says, if there is one.
    static std::string RemarkOf(const Component& speaker) {
        const std::vector<Ref<CustomerSpeech>> bubbles = speaker.Owner().GetAllInChildren<CustomerSpeech>();
        return bubbles.empty() ? "" : bubbles.back()->m_SpeechText->Value();
    }

    /// Leaves the counter as a hologram in front of the player.
    void Lift(Ref<Checkout> counter) {
        this->Do("goto " + counter->Owner().Path());
        this->Do("aim " + counter->Owner().Path());
        this->Do("key Mouse1 down");
        this->Wait(1.2f);
        this->Do("key Mouse1 up");
        ASSERT_EQ(counter->CurrentState(), CounterState::PLACING);
    }

    void PutDownAt(Vec3 spot) {
        Walker(this->Tool()).WalkTo(spot + Vec3(-2.6f, 0, 0));
        Walker(this->Tool()).LookAt(spot);
        this->Wait(0.5f);
        this->Do("key Mouse1");
        ASSERT_FALSE(PlayerInteraction::Instance()->InInteraction());
    }

    bool Within(float seconds, const std::function<bool()>& condition) {
        return this->Tool().StepUntil(condition, seconds);
    }

    /// The player scans a new customer's cart, and is offered a card or else the next multiple of ten in cash.
    void ScanUntilOffered(bool card) {
        const Ref<Customer> customer = SendCustomer();
        Clerk().StepUp();
        ASSERT_TRUE(Within(20, [&] { return customer->InCheckout(); }));
        Random::SetSource([card] { return card ? 0.2 : 0.55; });
        Clerk().ScanAll();
        Random::Seed(1);
    }

    std::vector<float> m_Incomes;
    Referable m_Listener;
};

} // namespace tb
