/*
 * Plays the cashier at one counter with presses, taps and typing, reading the game's state only to
 * decide what to do and to check that it worked. Serve runs a whole sale: it steps up, scans the
 * belt empty, takes the payment, and then charges the card or counts out the change and hands it
 * over. Steps that are already done are passed over, so a sale can be picked up midway. A failed
 * check throws through Require, which keeps later steps from acting on a sale that never got
 * there.
 */
#include "playtest/CounterClerk.h"

#include "customers/checkout/Checkout.h"
#include "customers/checkout/CheckoutBelt.h"
#include "customers/payment/CheckoutDrawer.h"
#include "customers/payment/MoneyPack.h"
#include "customers/payment/PosTerminal.h"
#include "customers/shopping/Customer.h"
#include "platform/drawing/Camera.h"
#include "playtest/Commands.h"
#include "playtest/Walker.h"
#include "world/products/Product.h"

namespace tb {
namespace {

using State = Checkout::State;

constexpr float kSettlingTime = 0.35f; // seconds for an arm to rise or the drawer to slide out

// Whole cents make float sums comparable: an amount a hair below 0.3 still gives 30.
int Cents(float amount) { return RoundToInt(amount * 100); }

} // namespace

void CounterClerk::StepUp() {
    if (m_Counter->InInteraction())
        return;
    {
        const AimTarget target(m_Counter->Owner());
        Walker walker(m_Game);
        walker.GoTo(target);
        walker.Aim(target);
    }
    if (IsTouch())
        PressButton("Game Screen/Buttons/Use");
    else
        m_Game.TapKey(Key::Mouse1);
    // Waits out the camera blend as well, because PressOn works out screen points from the camera,
    // and these would shift while it moves.
    Require(m_Game.StepUntil([this] { return m_Counter->InInteraction() && !Camera::IsBlending(); }, 2), "step up");
}

void CounterClerk::Leave() {
    if (!m_Counter->InInteraction())
        return;
    if (IsTouch())
        PressButton("Game Screen/Buttons/Leave Checkout");
    else
        m_Game.TapKey(Key::Escape);
    Require(m_Game.StepUntil([this] { return !m_Counter->InInteraction() && !Camera::IsBlending(); }, 2), "leave");
}

bool CounterClerk::HasCustomer() const {
    return !m_Counter->HasCashier() && !m_Counter->Customers().empty() && m_Counter->Customers().front()->InCheckout();
}

CounterClerk::Sale CounterClerk::Serve() {
    Require(HasCustomer(), "find a customer");
    StepUp();
    ScanAll();
    TakePayment();
    // Kept now, while the state still tells card from cash; after the payment it has to be IDLE.
    const Sale sale{m_Counter->TotalPrice(), m_Counter->CurrentState() == State::PAYMENT_CREDIT_CARD};
    if (sale.byCard) {
        ChargeCard(sale.total);
    } else {
        // Counts only what is still missing: with 3.50 due and 2.00 already out, 1.50 is left.
        CountChange(m_Counter->CorrectChange() - m_Counter->CollectedChange());
        HandOverChange();
    }
    Require(m_Counter->CurrentState() == State::IDLE, "finish the sale");
    return sale;
}

void CounterClerk::ScanAll() {
    // This must refer to the belt's live list, since the loop ends only when scanning has emptied
    // it.
    const std::vector<Ref<Product>>& products = m_Counter->Belt()->Products();
    // A press may land on a product that stands in front of the one meant, which serves just as well.
    for (int misses = 0; !products.empty();) {
        const std::size_t before = products.size();
        PressOn(products.front()->Owner());
        if (products.size() == before) {
            // Misses add up over the whole belt, not per product, and the twentieth throws. After
            // an earlier one, the wait gives the products time to slide on.
            Require(++misses < 20, "scan " + products.front()->Owner().Name());
            m_Game.Wait(CheckoutBelt::m_SlidingTime);
        }
    }
}

void CounterClerk::TakePayment() {
    const Customer& customer = *m_Counter->Customers().front();
    // Nothing held out means nothing to take, as when the payment was taken before Serve began.
    if (!customer.HandingPayment())
        return;
    m_Game.Wait(kSettlingTime);
    PressOn(customer.m_RightHand->GetInChildren<MoneyPack>()->Owner());
    Require(!customer.HandingPayment(), "take the payment");
    m_Game.Wait(kSettlingTime);
}

void CounterClerk::CountChange(float amount) {
    std::vector<Ref<MoneyPack>> slots = m_Counter->m_CheckoutDrawer->m_MoneySlots;
    std::ranges::sort(slots, std::greater(), &MoneyPack::Value);
    // Fixed before the first press, because the collected change grows with each piece.
    const int goal = Cents(m_Counter->CollectedChange()) + Cents(amount);
    for (const Ref<MoneyPack>& slot : slots) {
        // Takes the largest piece as often as it fits, then the next: 3.75 from pieces of 2, 1,
        // 0.50 and 0.25 takes one of each.
        while (Cents(m_Counter->CollectedChange() + slot->Value()) <= goal) {
            const int expected = Cents(m_Counter->CollectedChange() + slot->Value());
            if (IsTouch())
                PressButton("Payment/Cash/Pieces/" + slot->Owner().Name());
            else
                PressOn(slot->Owner());
            // The exact sum also catches a press that landed on a neighbouring slot.
            Require(Cents(m_Counter->CollectedChange()) == expected, "count out " + slot->Owner().Name());
        }
    }
}

void CounterClerk::HandOverChange() { PressButton("Payment/Cash/Actions/OK"); }

void CounterClerk::ChargeCard(float amount) {
    const std::string text = fmt::format("{:.2f}", amount);
    // Deletes one character a turn until the display is empty. A limit of 8 allows 8 deletions; if
    // something still shows after that, it throws.
    for (int left = m_Counter->m_PosTerminal->m_MaxCharLimit; !m_Counter->m_PosTerminal->Display().empty(); --left) {
        Require(left > 0, "clear the terminal");
        if (IsTouch())
            PressButton("Payment/Card/Keys/Delete");
        else
            m_Game.TapKey(Key::Backspace);
    }
    if (!IsTouch()) {
        m_Game.Type(text);
        m_Game.TapKey(Key::Return);
        return;
    }
    // An amount of 12.5 was formatted as 12.50, so the keys are 1, 2, Point, 5 and 0.
    for (const char key : text)
        PressButton("Payment/Card/Keys/" + (key == '.' ? "Point" : std::string(1, key)));
    PressButton("Payment/Card/Approve");
}

void CounterClerk::PressButton(const std::string& path) { RunPlaytestCommand(m_Game, "press " + path); }

void CounterClerk::PressOn(const Object& thing) {
    const Camera camera = Camera::Main();
    const std::optional<Vec2> point = camera.WorldToScreen(thing.Get<Collider>()->WorldBounds().Center());
    // A skipped press is left for the callers to notice: ScanAll counts a miss, and the others
    // fail their next check.
    if (point && Rect{{}, camera.screenSize}.Contains(*point))
        m_Game.PressAt(*point);
}

void CounterClerk::Require(bool done, std::string_view what) const {
    if (!done)
        throw PlaytestError(fmt::format("could not {} at {}", what, m_Counter->Owner().Path()));
}

} // namespace tb
