/*
 * Builds the cards that guide the player through the first day and assigns them to the onboarding
 * manager's steps. A card holds one or more cues: a text key, and optionally a target to point at,
 * an offset from it and a condition. Targets and conditions are functions, so they can follow
 * boxes, shelves and counters that change during play. Cards start inactive in one of three
 * columns, and a step may own cards in several; their conditions then divide the situations
 * between them.
 */
#include "content/tutorial/TutorialParts.h"
#include "content/ui/KeepsClear.h"
#include "content/ui/Kit.h"
#include "customers/checkout/Checkout.h"
#include "customers/checkout/CheckoutManager.h"
#include "foundation/helpers/Extensions.h"
#include "platform/scene/Scenes.h"
#include "presentation/onboarding/TutorialHint.h"
#include "presentation/onboarding/TutorialPointer.h"
#include "world/boxes/Box.h"
#include "world/boxes/BoxInteraction.h"
#include "world/displays/Display.h"
#include "world/displays/DisplayManager.h"
#include "world/displays/DisplaySlot.h"
#include "world/interaction/PlayerInteraction.h"

#include "management/store/StoreStatus.h"
namespace tb {
namespace {

using Cue = TutorialHint::Cue;
using Steps = OnboardingManager;

constexpr float kCardWidth = 304;  // clear of the notices and the price menu
constexpr float kStripWidth = 410; // between the level and the clock
constexpr float kEasyReach = 1.1f; // metres above the floor

// Wraps a target that stays the same, for cues that expect a function.
std::function<Ref<Object>()> Fixed(Ref<Object> object) {
    return [object] { return object; };
}

// Looks the object up once, while the tutorial is being built, so the path must already exist.
// Named and WhileShown keep the result and do not search again.
Ref<Object> Require(std::string_view path) { return *Scenes::Find(path); }

std::function<Ref<Object>()> Named(std::string_view path) { return Fixed(Require(path)); }

std::function<bool()> WhileShown(std::string_view path) {
    // Asks about the whole hierarchy, so an object under a hidden parent does not count as shown.
    return [object = Require(path)] { return object->ActiveInHierarchy(); };
}

Ref<Object> FirstBox() {
    // Searched anew on each call, since boxes come and go; null when there is none.
    const Ref<Box> box = Scenes::FindFirst<Box>();
    return box ? Ref<Object>(box->Owner()) : nullptr;
}

/// The one being filled, or else the first that needs no stooping or stretching.
Ref<Object> ShelfSlot() {
    const DisplayManager& displays = *DisplayManager::Instance();
    // A shelf slot already begun wins, unless it is full; then the search below looks for an empty
    // one.
    if (const Ref<DisplaySlot> begun = displays.GetRandomFilledDisplay(); begun && !begun->Full())
        return begun->Owner();
    for (const Ref<Display>& display : displays.Displays()) {
        for (const Ref<DisplaySlot>& slot : display->Slots()) {
            // Within 0.3 m of easy reach, so heights between 0.8 and 1.4 m qualify.
            const bool handy = std::abs(slot->Owner().Position().y - kEasyReach) < 0.3f;
            if (display->DisplayType() == DisplayType::SHELF && handy && !slot->HasProduct())
                return slot->Owner();
        }
    }
    // Null when no shelf has an empty slot at that height.
    return {};
}

Ref<Object> FirstCounter() {
    const auto& counters = CheckoutManager::Instance()->Checkouts();
    return counters.empty() ? nullptr : Ref<Object>(counters.front()->Owner());
}

// True while the player is at some counter that is in the given state; a counter working without
// the player does not count.
std::function<bool()> WhileServing(Checkout::State state) {
    return [state] {
        return std::ranges::any_of(CheckoutManager::Instance()->Checkouts(), [state](const auto& counter) {
            return counter->InInteraction() && counter->CurrentState() == state;
        });
    };
}

bool IsWalkingAbout() { return !PlayerInteraction::Instance()->InInteraction(); }

// Also true when there are no counters at all.
bool IsNobodyInLine() {
    return std::ranges::all_of(CheckoutManager::Instance()->Checkouts(),
                               [](const auto& counter) { return counter->Customers().empty(); });
}

// Two ways in which waiting for a customer would never end.
bool IsClosedAndEmpty() { return IsWalkingAbout() && IsNobodyInLine() && !StoreStatus::Instance()->IsOpen(); }
// Customers still in line hold both cues back, because they can be served even if the store has
// closed or the shelves are bare.
bool IsSoldOut() { return IsWalkingAbout() && IsNobodyInLine() && !DisplayManager::Instance()->HasAnythingDisplayed(); }

Ref<TutorialPointer> AddPointer(Object& parent) {
    // A 1 by 1 spot that carries the pointer component, with the arrow as its hidden child. The
    // component stays on a visible object and shows the arrow when needed.
    const auto spot = Kit::Box(parent, "Pointer").At(Anchor::kCenter).Size(1, 1);
    const auto arrow = Kit::Badge(spot, "Arrow", "arrow_downward", 52, Theme::kAccent).At(Anchor::kCenter).Hidden();
    arrow->SetBorder({3, kWhite});
    TutorialPointer& pointer = spot.Add<TutorialPointer>();
    pointer.m_Arrow = arrow;
    return pointer;
}

/// Stacks the cards, so that two which show together do not cover each other.
class HintColumn {
public:
    HintColumn(Object& screen, std::string name, Vec2 corner, Vec2 offset, bool slim = false)
        : m_Column(Kit::Column(screen, name, 0).At(corner, offset).Width(slim ? kStripWidth : kCardWidth)),
          m_Pointers(Kit::Box(screen, name + " Pointers")), m_Slim(slim) {
        if (!slim)
            return;
        // The clock and the balance grow with their figures.
        KeepsClear& clear = m_Column.Add<KeepsClear>();
        // Keeps the strip clear of the status display, with kStripWidth as its greatest width.
        clear.m_Other = UiRect::Of(*Require("HUD/Status"));
        clear.m_Widest = kStripWidth;
        clear.m_Gap = Theme::kGap;
    }

    /// Inactive.
    Object& Add(std::string name, std::string_view icon, std::vector<Cue> cues, Ref<Object> parent = {}) const {
        // Two levels are hidden separately. The holder is what a step switches on; the margin
        // inside it is handed to the hint as its card, so the hint can hide the card while the
        // holder, and the hint with it, stays active.
        Object& holder = Group(std::move(name), parent);
        const auto card = Kit::Card(Kit::Column(holder, "Margin").Hidden(), "Card")
                              .Column(6, m_Slim ? Insets{14, 7} : Insets{16, 12, 16, 14});
        Kit::Gap(*card.Owner().Parent(), 0);
        // Lets presses through to whatever lies under the card.
        card.Group().SetBlocksInput(false);
        const auto header = Kit::Row(card, "Header", 10);
        Kit::Badge(header, "Badge", icon, 36, Theme::kAccent);

        TutorialHint& hint = holder.Add<TutorialHint>();
        hint.m_Cues = std::move(cues);
        hint.m_Card = card.Owner().Parent();
        hint.m_Title = Kit::LocalizedLabel(header, "Title", {}, Theme::kStrong).Grow();
        hint.m_Title->Owner().SetActive(!m_Slim);
        // In the slim strip the advice sits in the header row, where the title is switched off;
        // elsewhere it goes below the header.
        hint.m_Advice =
            Kit::LocalizedLabel(m_Slim ? header.Owner() : card.Owner(), "Advice", {}, Theme::kBody.Sized(19)).Grow();
        for (const char* action : {"Use", "Take", "Interaction", "Cancel"})
            hint.m_Advice->SetVariable(action, Extensions::ToSprite(Input::Action(action).DisplayText()));
        // Pointers have a parent of their own, outside the column, so that they are not stacked
        // along with the cards.
        hint.m_Pointer = AddPointer(m_Pointers);
        return holder;
    }

    // An inactive column that takes cards or other groups; without a parent it goes straight into
    // the hint column.
    Object& Group(std::string name, Ref<Object> parent = {}) const {
        return Kit::Column(parent ? *parent : m_Column, std::move(name), 0).Hidden();
    }

private:
    Object& m_Column;
    Object& m_Pointers;
    bool m_Slim; // the advice stands in place of the title
};

void AddStockingHints(const HintColumn& hints, OnboardingManager& tutorial) {
    tutorial.m_t0 = hints.Group("Practice");
    const Cue walk{"walk", Named("Game Screen/Touch/Move/Stick")};
    // The group and the card inside it both start inactive, so the step needs both.
    tutorial.m_Tutorial0 = {tutorial.m_t0, hints.Add("Walk", "directions_walk", {walk}, tutorial.m_t0)};

    const Ref<BoxInteraction> carrying = PlayerInteraction::Instance()->Get<BoxInteraction>();
    // Applies only while the player is not carrying a box. The shelf and bin steps reuse it ahead
    // of their own cue, so a player who puts the box down is sent back to fetch it.
    const Cue fetch{"pickUp", FirstBox, kUp * 0.3f, [carrying] { return !carrying->Enabled(); }};
    tutorial.m_PickUpBoxStep = {hints.Add("Pick Up", "inventory_2", {fetch})};
    tutorial.m_PlaceProductsStep = {hints.Add("Find Shelf", "store", {fetch, {"findShelf", ShelfSlot}})};
    tutorial.m_TrashBinStep = {hints.Add("Throw Away", "delete", {fetch, {"throwAway", Named("Bin"), kUp * 1.1f}})};

    // The first press ends the step's indicator, but the box is not empty yet: a second card takes over.
    Object& place = hints.Add("Place", "file_upload", {{"place", Named("Game Screen/Buttons/Place")}});
    tutorial.m_PlaceButtonStep = {place};
    // True during the placing step once the first card's holder has been switched off, which is
    // how the second card knows when to take over.
    const auto begun = [first = Ref<Object>(place)] {
        return Steps::IsAt(Steps::kPlaceProducts) && !first->ActiveSelf();
    };
    // Belongs to no step, so its holder is switched on here for good and its condition alone
    // decides when it shows.
    hints.Add("Keep Placing", "file_upload", {{.key = "place", .applies = begun}}).SetActive(true);
}

void AddPricingHints(const HintColumn& hints, OnboardingManager& tutorial) {
    Object& button = hints.Add("Set Price", "sell", {{"setPrice", Named("Game Screen/Buttons/Set Price")}});
    tutorial.m_ButtonSetPriceStep = {button};

    // Gives no target until something is on display, since before that there is no price tag to
    // mark.
    const auto tag = [marker = tutorial.m_SetPriceIndicator] {
        return DisplayManager::Instance()->HasAnythingDisplayed() ? marker : nullptr;
    };
    // Stops the search cue once the Set Price card is on. That card must be built first for this
    // reference to exist.
    const auto searching = [next = Ref<Object>(button)] { return !next->ActiveSelf(); };
    // The open price menu comes first; looking for a tag is the cue for when it is closed.
    tutorial.m_SetPriceStep = {
        hints.Add("Find Price Tag", "sell",
                  {{.key = "choosePrice", .applies = WhileShown("Price Menu/Menu")}, {"findTag", tag, {}, searching}})};
}

void AddSellingHints(const HintColumn& hints, const HintColumn& low, OnboardingManager& tutorial) {
    using enum Checkout::State;
    const Cue open{"openStore", Named("Store Sign"), kUp * 0.2f, IsClosedAndEmpty};
    const Cue restock{"soldOut", Named("Computer"), kUp * 1.3f, IsSoldOut};
    // Reuses the cue without its condition: in this step, opening the store is the task itself.
    tutorial.m_OpenStoreStep = {hints.Add("Open Store", "storefront", {{open.key, open.target, open.offset}})};
    // The plain waiting cue has no condition, so it stands last, behind the two cases that need
    // the player to act.
    tutorial.m_WaitForCustomerStep = {hints.Add("Wait", "groups", {open, restock, {"wait"}})};

    tutorial.m_InteractCheckoutStep = {hints.Add("Step Up", "point_of_sale", {{"stepUp", FirstCounter, kUp}})};
    std::vector<Cue> sale;
    // One cue for each stage of a sale, from scanning to idle. A counter has one state at a time,
    // so a player at one counter matches at most one of them.
    for (const auto& [key, state] : {std::pair{"scan", SCANNING},
                                     {"takeCash", CUSTOMER_HANDING_CASH},
                                     {"giveChange", PAYMENT_CASH},
                                     {"takeCard", CUSTOMER_HANDING_CARD},
                                     {"chargeCard", PAYMENT_CREDIT_CARD},
                                     {"nextCustomer", IDLE}})
        sale.push_back({.key = key, .applies = WhileServing(state)});
    // The two cards share the step: the first speaks to a player walking about, the second to one
    // standing at a counter.
    tutorial.m_ApproveCheckoutStep = {
        hints.Add("Come Back", "point_of_sale", {open, restock, {"stepUp", FirstCounter, kUp, IsWalkingAbout}}),
        low.Add("Serve", "point_of_sale", sale)};
}

void AddOrderingHints(const HintColumn& hints, const HintColumn& low, const HintColumn& strip,
                      OnboardingManager& tutorial) {
    const std::string desktop = "Computer Screen/Desktop", market = desktop + "/Windows/Market";
    const std::string cart = market + "/Body/Cart", leave = "Game Screen/Buttons/Leave Checkout";
    // Listed from the innermost screen outwards. The cart lies inside the market and the market
    // inside the desktop, so while the cart shows, all three conditions hold; the order puts the
    // most specific advice first.
    const std::vector<Cue> ordering{
        {"placeOrder", {}, {}, WhileShown(cart)},
        {"fillCart", {}, {}, WhileShown(market)},
        {"openMarket", Named(desktop + "/Taskbar/Market"), {}, WhileShown(desktop)},
    };
    const Cue approach{"useComputer", Named("Computer"), kUp * 1.3f, IsWalkingAbout};
    // One card for each place the player may be: walking about, still at the counter, or at the
    // computer. The strip serves the last, as it fits along the top edge.
    tutorial.m_OrderGoodsStep = {
        hints.Add("Find Computer", "computer", {approach}),
        low.Add("Leave Counter", "logout", {{"leaveCounter", Named(leave), {}, WhileShown(leave)}}),
        strip.Add("Order", "computer", ordering)};
}

} // namespace

void AddTutorialHints(Object& screen, OnboardingManager& tutorial) {
    const HintColumn hints(screen, "Hints", Anchor::kTopLeft, {12, 84});
    // The counter's screen is at the upper left, and the computer's windows leave only the top edge free.
    const HintColumn low(screen, "Low Hints", Anchor::kBottomLeft, {12, 0});
    // The slim form, so it also makes way for the status display.
    const HintColumn strip(screen, "Strip", Anchor::kTopLeft, {314, 10}, true);
    AddStockingHints(hints, tutorial);
    AddPricingHints(hints, tutorial);
    AddSellingHints(hints, low, tutorial);
    AddOrderingHints(hints, low, strip, tutorial);
    // Shown only to a player walking about, who is free to reach the switch.
    tutorial.m_LightsTutorial =
        hints.Add("Lights", "lightbulb", {{"lights", Named("Light Switch"), kUp * 0.06f, IsWalkingAbout}});
}

} // namespace tb
