/*
 * Runs a customer's visit from the door to the choice between paying and leaving with nothing.
 * Shopping works through the list, idles at a random display if nothing was taken, tries the list
 * again and ends in GoToCheckout or LeaveEmptyHanded. A taken piece moves from the list to the
 * cart, and a refused product just leaves the list. OnDisplayMoved clears m_TargetDisplay, which
 * the routines check again after their waits.
 */
#include "customers/shopping/Customer.h"

#include "customers/Walking.h"
#include "customers/shopping/CustomerAnimator.h"
#include "customers/spawning/CustomerGenerator.h"
#include "customers/spawning/CustomerManager.h"
#include "management/statistics/DailyStatisticsManager.h"
#include "management/store/StoreLevelManager.h"
#include "management/store/StoreStatus.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/scene/Pool.h"
#include "presentation/warnings/WarningSystem.h"
#include "world/catalogue/IDManager.h"
#include "world/displays/Display.h"
#include "world/displays/DisplayManager.h"
#include "world/displays/DisplaySlot.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/inventory/InventoryManager.h"
#include "world/pricing/PriceEvaluationManager.h"
#include "world/pricing/PriceManager.h"
#include "world/products/Product.h"

namespace tb {
namespace {
constexpr float kPenaltyDelay = 0.5f; // seconds of real time
}

void Customer::OnEnable() {
    if (const Ref<PlayerInteraction> player = PlayerInteraction::Instance())
        player->onDisplayMoved.Connect(this, &Customer::OnDisplayMoved);
}

// Readies the object for another visit. The shopping list is left alone, because StartShopping
// replaces it.
void Customer::OnDisable() {
    m_IsSatisfiedCustomer = true;
    SetIsShopping(false);
    m_StartedShopping = false;
    m_ShoppingCart = {};
    m_InCheckout = false;
    if (const Ref<PlayerInteraction> player = PlayerInteraction::Instance())
        player->onDisplayMoved.Disconnect(this);
}

void Customer::SetIsShopping(bool shopping) {
    m_ShoppingBag->SetActive(shopping);
    m_Animator->SetShopping(shopping);
}

Routine Customer::MoveTo(Vec3 target) { return WalkTo(m_Agent, target, m_RotationSmoothness); }

void Customer::TurnTo(Quat rotation) {
    Owner().KillTweens();
    Owner().TweenRotation(rotation, m_RotatingToDisplayTime);
}

// Looks at where the others are heading, not where they are now, so that two customers on their
// way to one slot do not pick the same spot. If the slot's own point is taken, it tries one step
// to one side, one to the other, then two and three steps likewise.
Vec3 Customer::StandPointAt(const DisplaySlot& slot) const {
    constexpr float kBody = 2 * INavMesh::kWalkerRadius;
    constexpr float kStep = kBody + 0.1f; // metres, a hand's breadth between two shoppers
    constexpr int kStepsAside = 3;        // to either side
    std::vector<Vec2> taken;
    for (const Object* child : CustomerGenerator::Instance()->Owner().Children()) {
        const Ref<Customer> other = child->Get<Customer>();
        if (child->ActiveSelf() && other && other.Get() != this)
            taken.push_back(OnGround(other->m_Agent->Destination()));
    }
    const auto isFree = [&](Vec2 point) {
        return std::ranges::none_of(taken, [&](Vec2 spot) { return SquaredLength(spot - point) < kBody * kBody; });
    };

    const Vec3 drawn = slot.InteractionPosition();
    if (isFree(OnGround(drawn)))
        return drawn;
    const Vec3 aside = slot.InteractionRotation() * kRight;
    INavMesh& ground = NavigationSystem::Instance().Mesh();
    for (int step = 1; step <= kStepsAside; ++step) {
        for (const float side : {1.0f, -1.0f}) {
            const Vec3 point = drawn + aside * (side * kStep * float(step));
            // If the slide ends a centimetre or more short of the point, something is in the way.
            const bool reachable =
                glm::distance(ground.Slide(OnGround(drawn), OnGround(point)), OnGround(point)) < 0.01f;
            if (reachable && isFree(OnGround(point)))
                return point;
        }
    }
    return drawn; // a crowd: there is no helping it
}

void Customer::GoToStore(Vec3 doorPosition) { StartRoutine(GoToDoor(doorPosition)); }

Routine Customer::GoToDoor(Vec3 doorPosition) {
    co_await MoveTo(doorPosition);
    if (StoreStatus::Instance()->IsOpen())
        StartShopping();
    else
        StartRoutine(ExitStore());
}

void Customer::StartShopping() {
    m_ShoppingList = CustomerManager::Instance()->CreateShoppingList();
    StartRoutine(Shopping());
}

Routine Customer::Shopping() {
    co_await ProcessShoppingList();
    // Refused products leave the list, so a list that is empty while nothing was taken means that
    // each price was turned down. With A refused and B not on display, B is still listed and the
    // second round goes ahead.
    const bool refusedEverything = !IsShopping() && m_StartedShopping && m_ShoppingList.Products.empty();
    if (!refusedEverything) {
        if (!IsShopping())
            co_await WalkAroundIdle(DisplayManager::Instance()->GetRandomDisplaySlot());
        co_await ProcessShoppingList(); // a shelf may have been filled in the meantime
    }
    if (IsShopping())
        GoToCheckout();
    else
        LeaveEmptyHanded();
}

Routine Customer::ProcessShoppingList() {
    for (const int id : m_ShoppingList.Products.Keys()) {
        if (!InventoryManager::Instance()->IsProductDisplayed(id))
            continue;
        // Slots are looked up on each pass, since the stock can change during the walk. The loop
        // ends when enough is taken, when a refusal drops the id from the list, or when no slot is
        // left.
        while (Wants(id)) {
            const std::vector<Ref<DisplaySlot>> slots = DisplayManager::Instance()->GetDisplaySlots(id, true);
            if (slots.empty())
                break;
            const Ref<DisplaySlot> slot = Random::Pick(slots);
            m_TargetDisplay = slot->Display();
            co_await MoveTo(StandPointAt(*slot));
            co_await TakeProductsFromDisplay(slot, id);
        }
    }
}

Routine Customer::TakeProductsFromDisplay(Ref<DisplaySlot> displaySlot, int productID) {
    // The display may have been moved during the walk; returning lets the caller pick another
    // slot.
    if (!m_TargetDisplay)
        co_return;
    TurnTo(displaySlot->InteractionRotation());
    co_await Seconds(m_RotatingToDisplayTime);
    if (!m_TargetDisplay)
        co_return;

    m_StartedShopping = true;
    if (!AcceptsPrice(productID)) {
        m_IsSatisfiedCustomer = false;
        DailyStatisticsManager::Instance()->AddExpensiveProducts();
        m_ShoppingList.Products.Remove(productID);
        m_Animator->ExpensiveProduct();
        co_await Seconds(m_ExpensiveProductAnimationDuration);
        co_return;
    }

    // Each piece takes several frames, in which the slot can run out, change its product or be
    // moved, so everything is tested again. TakeProduct comes last because it changes the list,
    // the cart and the stock.
    while (Wants(productID) && m_TargetDisplay && displaySlot->HasProduct() && displaySlot->ProductID() == productID &&
           TakeProduct(displaySlot, productID)) {
        m_Animator->PickUpProductFromDisplay(displaySlot->Owner().Position().y - Owner().Position().y);
        m_IsPlayingAnimation = true;
        while (m_IsPlayingAnimation)
            co_await NextFrame();
        m_Animator->FinishAnimation(false);
    }
    if (std::exchange(m_IsPickingUp, false))
        m_Animator->FinishAnimation(true);
    if (!PriceManager::Instance()->HasPriceSetByPlayer(productID))
        WarningSystem::Instance()->RaiseNoProfitWarning();
}

bool Customer::AcceptsPrice(int productID) {
    // The price at the first take is the limit for later ones: after 2.50, a price of 2.50 or less
    // is accepted and 2.51 refused. Rounding keeps float noise from counting as a rise.
    if (PurchasedProductOnce(productID)) {
        const float priceNow = RoundToCents(PriceManager::Instance()->SellingPrice(productID));
        if (priceNow <= RoundToCents(m_ShoppingCart.ProductPrice.At(productID)))
            return true;
        Say(CustomerSpeechType::CHANGE_PRICE_WHILE_SHOPPING);
        return false;
    }

    const float chance = PriceEvaluationManager::Instance()->PurchaseChance(productID);
    if (chance > 100) {
        const float factor = Random::Range(m_ExtraPurchaseAmount.x, m_ExtraPurchaseAmount.y);
        int& wanted = m_ShoppingList.Products[productID];
        // A chance of 150 and a factor of 0.5 turn 4 wanted pieces into 150 * 0.5 * 4 / 100 = 3,
        // so the amount can shrink as well as grow. Rounding up leaves at least one for a factor
        // above 0.
        wanted = int(std::ceil(chance * factor * float(wanted) / 100));
        return true;
    }
    // A chance of 30 passes on a draw of 30 or less. The first test keeps a draw of exactly 0 from
    // passing a chance of 0.
    if (chance > 0 && chance >= Random::Range(0.0f, 100.0f))
        return true;
    SayAbout(chance > 0 ? CustomerSpeechType::EXPENSIVE_FOR_ME : CustomerSpeechType::EXPENSIVE, productID);
    return false;
}

bool Customer::TakeProduct(Ref<DisplaySlot> displaySlot, int productID) {
    m_CurrentItem = displaySlot->TakeProductFromDisplay();
    if (!m_CurrentItem)
        return false;

    if (--m_ShoppingList.Products[productID] <= 0)
        m_ShoppingList.Products.Remove(productID);
    ++m_ShoppingCart.Products[productID];
    // Only the first piece sets the price, which AcceptsPrice then uses as its limit.
    if (!PurchasedProductOnce(productID))
        m_ShoppingCart.ProductPrice[productID] = PriceManager::Instance()->SellingPrice(productID);
    SetIsShopping(true);
    m_IsPickingUp = true;
    InventoryManager::Instance()->RemoveProductFromDisplay(ItemQuantity::Of(productID, 1));
    return true;
}

void Customer::HoldProduct() {
    if (!m_CurrentItem)
        return;
    Object& item = m_CurrentItem->Owner();
    item.KillTweens(); // it may still be on its way from a box to the shelf
    item.SetParent(m_RightHand);
    item.TweenLocalPosition({}, m_TakingProductTime);
    item.TweenLocalRotation({}, m_TakingProductTime);
}

void Customer::ReleaseProduct() { Pool::Despawn(std::exchange(m_CurrentItem, {})); }

Routine Customer::WalkAroundIdle(Ref<DisplaySlot> displaySlot) {
    if (!displaySlot)
        co_return;
    const Quat facing = displaySlot->InteractionRotation();
    co_await MoveTo(StandPointAt(*displaySlot));
    TurnTo(facing);
    co_await Seconds(m_RotatingToDisplayTime);
    m_Animator->LookForProduct();
    co_await Seconds(m_IdleWaitingDuration);
}

bool Customer::FoundTheStoreEmpty() const {
    return !m_StartedShopping && !DisplayManager::Instance()->HasAnythingDisplayed();
}

void Customer::LeaveEmptyHanded() {
    if (FoundTheStoreEmpty()) {
        Say(CustomerSpeechType::CANT_FIND_ANYTHING);
        DailyStatisticsManager::Instance()->AddCouldntFindProduct();
    }
    Disappoint();
    FinishShopping(false);
}

void Customer::Disappoint() {
    m_IsSatisfiedCustomer = false;
    // The penalty is copied into the callback, which therefore reads nothing from the customer
    // when it runs later.
    AfterReal(kPenaltyDelay, [points = m_StorePointPenalty] { StoreLevelManager::Instance()->RemovePoint(points); });
}

void Customer::Say(CustomerSpeechType speech) { WarningSystem::Instance()->SpawnCustomerSpeech(speech, Owner()); }

void Customer::SayAbout(CustomerSpeechType speech, int productID) {
    WarningSystem& warnings = *WarningSystem::Instance();
    if (const ProductSO* product = IDManager::Instance()->ProductSO(productID))
        warnings.SpawnCustomerSpeech(speech, Owner(), {product->ComplexName(warnings.CustomerSpeechFontSize())});
}

// This does not stop the walk; TakeProductsFromDisplay finds the reference empty on arrival and
// gives up.
void Customer::OnDisplayMoved(Ref<Display> display) {
    if (display == m_TargetDisplay)
        m_TargetDisplay = {};
}

} // namespace tb
