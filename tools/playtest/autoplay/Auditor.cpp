/*
 * Keeps a second set of books beside the game's and compares the two. The constructor takes the
 * opening figures and connects to frames and money transitions. Transitions then move the balance,
 * the supplied units and the sold units, while frames settle the customers who have left and run
 * the check about every ten seconds of game time. The rule for goods is that units held plus units
 * sold equal units supplied, so a cart has to pass from held to sold in a single step.
 */
#include "playtest/autoplay/Auditor.h"

#include "customers/checkout/Checkout.h"
#include "customers/checkout/CheckoutBelt.h"
#include "customers/checkout/CheckoutManager.h"
#include "customers/shopping/Customer.h"
#include "foundation/save/SaveManager.h"
#include "management/money/MoneyManager.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/Scenes.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "world/catalogue/IDManager.h"

namespace tb {
namespace {

constexpr float kCheckInterval = 10; // seconds of game time; a check walks the whole scene
constexpr float kLongestStall = 30;
constexpr float kProgress = 0.2f; // metres

const SaveManager::ProgressionContainer& Saved() { return *SaveManager::Instance()->Progression; }
int UnitsPerBox(int productID) { return IDManager::Instance()->ProductSO(productID)->ProductAmountOnPurchase; }

int UnitsIn(const ItemQuantity& quantity) {
    int units = 0;
    for (const auto& [productID, count] : quantity.Products)
        units += count;
    return units;
}

int UnitsIn(const std::vector<std::shared_ptr<BoxData>>& boxes) {
    int units = 0;
    for (const std::shared_ptr<BoxData>& box : boxes)
        units += box->ProductCount;
    return units;
}

} // namespace

Auditor::Auditor(Playtest& game) : m_Balance(MoneyManager::Instance()->Money()), m_HadStarterBox(Saved().MysteryBox) {
    // Whatever is in the store now counts as supplied. No customer is listed as paid yet, so the
    // carts of those already inside are included.
    m_Supplied = UnitsInStore();
    for (const Ref<Customer>& customer : Scenes::FindAll<Customer>())
        m_Earlier[customer] = UnitsIn(customer->ShoppingCart());
    game.onFrame.Connect(this, &Auditor::OnFrame);
    MoneyManager::Instance()->onMoneyTransition.Connect(this, [this](float amount, MoneyManager::TransitionType type) {
        m_Balance = float(m_Balance + amount); // rounded as the game's own sum is
        if (type == MoneyManager::TransitionType::CHECKOUT_INCOME)
            OnSale(amount);
        else if (type == MoneyManager::TransitionType::SUPPLY_COSTS)
            OnOrder();
    });
}

// Counted from the order that was paid for, so that the boxes are checked against something other than themselves.
void Auditor::OnOrder() {
    // Three boxes of a product that comes twelve to a box add 36 units. The cart must still hold
    // the order when its payment is announced, or nothing would be added.
    for (const std::shared_ptr<ItemQuantity>& line : Saved().CartData->ProductInCarts)
        m_Supplied += line->FirstItemCount() * UnitsPerBox(line->FirstItemID());
}

void Auditor::OnSale(float income) {
    // The announcement carries an amount and no customer, so the counter is found by its state:
    // someone at the front, an empty belt and a total within half a cent of the income.
    for (const Ref<Checkout>& counter : CheckoutManager::Instance()->Checkouts()) {
        if (counter->Customers().empty() || !counter->Belt()->Products().empty() ||
            std::abs(counter->TotalPrice() - income) > 0.005f)
            continue;
        // From here UnitsInStore passes over this cart, just as m_Sold takes it in, which keeps
        // the sum unchanged. Leaving m_Earlier stops OnFrame from booking the same customer again
        // on the way out.
        m_Paid.push_back(counter->Customers().front());
        m_Earlier.Remove(m_Paid.back());
        m_Sold += UnitsIn(m_Paid.back()->ShoppingCart());
        ++m_Takings.customers;
        m_Takings.income += income;
        return;
    }
}

void Auditor::OnFrame() {
    // The exchange runs only once the box is there and returns false just the first time, so its
    // units are added once. A save that had the box at the start adds nothing.
    if (Saved().MysteryBox && !std::exchange(m_HadStarterBox, true))
        m_Supplied += UnitsPerBox(OnboardingManager::Instance()->boxData->ProductID);
    const auto isGone = [](const Ref<Customer>& customer) { return !customer->IsRunning(); };
    // Customers still listed here have left without a sale being seen, so they are taken to have
    // paid before the audit began. Their units were supplied in the opening count and are now
    // booked as sold.
    for (const Ref<Customer>& customer : m_Earlier.Keys()) {
        if (isGone(customer)) {
            m_Sold += m_Earlier.At(customer);
            m_Earlier.Remove(customer);
        }
    }
    std::erase_if(m_Paid, isGone);
    // A record survives only while its agent keeps walking and stays within 0.2 m of where it was
    // noted, so its age is the length of a stall. An agent that gets further is noted afresh at a
    // later check.
    std::erase_if(m_Walks, [](const Walk& walk) {
        return !walk.agent || !walk.agent->IsRunning() || !walk.agent->IsWalking() ||
               glm::distance(walk.agent->Owner().Position(), walk.from) > kProgress;
    });
    if (Time::Now() >= m_NextCheck)
        Check();
}

int Auditor::UnitsInStore() const {
    const SaveManager::ProgressionContainer& saved = Saved();
    int units = UnitsIn(*saved.BoxDatas);
    for (const std::shared_ptr<DisplayData>& display : *saved.DisplayDatas) {
        for (const std::shared_ptr<ItemQuantity>& slot : display->DisplaySlots)
            units += UnitsIn(*slot);
    }
    for (const std::shared_ptr<RackData>& rack : *saved.RackDatas) {
        for (const std::shared_ptr<RackSlotData>& slot : rack->RackSlots)
            units += UnitsIn(slot->RackedBoxDatas);
    }
    // Paid carts are left out because m_Sold already has their units.
    for (const Ref<Customer>& customer : Scenes::FindAll<Customer>()) {
        if (std::ranges::find(m_Paid, customer) == m_Paid.end())
            units += UnitsIn(customer->ShoppingCart());
    }
    return units;
}

void Auditor::Check() {
    // Set before the comparisons, so a check that throws is not repeated on the next frame.
    m_NextCheck = Time::Now() + kCheckInterval;
    if (const float money = MoneyManager::Instance()->Money(); std::abs(money - m_Balance) > 0.02)
        throw CaughtFault(fmt::format("The balance is {}, but its announced changes give {:.2f}", money, m_Balance));
    if (const int held = UnitsInStore(); held + m_Sold != m_Supplied)
        throw CaughtFault(fmt::format("Of {} units supplied, {} were sold and {} are left", m_Supplied, m_Sold, held));
    CheckWalkers();
}

void Auditor::CheckWalkers() {
    for (const Ref<NavAgent>& agent : Scenes::FindAll<NavAgent>()) {
        const auto walk = std::ranges::find(m_Walks, agent, &Walk::agent);
        // Stalls are timed from check to check: an agent noted at 100 s and still stuck passes at
        // 110 and 120 and is reported at 130. Agents that stand still are noted as well, but the
        // next OnFrame drops them because they are not walking.
        if (walk == m_Walks.end())
            m_Walks.push_back({agent, agent->Owner().Position(), Time::Now()});
        else if (Time::Now() - walk->since >= kLongestStall)
            throw CaughtFault(fmt::format(
                "{} has been trying to walk from ({:.1f}, {:.1f}) to ({:.1f}, {:.1f}) for 30 s", agent->Owner().Path(),
                walk->from.x, walk->from.z, agent->Destination().x, agent->Destination().z));
    }
}

} // namespace tb
