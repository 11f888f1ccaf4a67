/*
 * Carries out one errand on the shop floor at a time, with simulated input. RunErrand deals with a
 * held box first, then tries new furniture, a wrong price, a loose box and at last a racked one.
 * HasErrand tests the same things and must be asked first, because the last choice is dereferenced
 * unchecked. A box goes from PickUp to Shelve to PutAway, and StockPlan is asked afresh on the way
 * since the stock moves meanwhile.
 */
#include "playtest/autoplay/Stockkeeper.h"

#include "content/store/StoreLayout.h"
#include "foundation/save/SaveManager.h"
#include "platform/core/Numbers.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "playtest/Walker.h"
#include "playtest/autoplay/StockPlan.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "world/boxes/Box.h"
#include "world/boxes/BoxInteraction.h"
#include "world/displays/DisplaySlot.h"
#include "world/furniture/FurnitureBox.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/pricing/PriceManager.h"
#include "world/pricing/SettingPriceCanvas.h"
#include "world/racks/RackSlot.h"

namespace tb {
namespace {

constexpr float kShelfRoom = 1.75f; // metres from a new shelf's middle to other furniture
constexpr float kWallRoom = 1.6f;

bool InInteraction() { return PlayerInteraction::Instance()->InInteraction(); }
bool HasFurnitureBox() { return !SaveManager::Instance()->Progression->FurnitureBoxDatas->empty(); }

} // namespace

Ref<Box> Stockkeeper::HeldBox() {
    return PlayerInteraction::Instance()->Get<BoxInteraction>()->Interactable().As<Box>();
}

bool Stockkeeper::HasErrand() {
    // Furniture counts only while there is room for it; otherwise a box that cannot be set up
    // would remain an errand for ever.
    return HeldBox() || (HasFurnitureBox() && RoomForShelf()) || StockPlan::NextMispriced() ||
           StockPlan::NextLooseBox() || StockPlan::NextRackedBox();
}

void Stockkeeper::RunErrand() {
    if (!HeldBox()) {
        if (HasFurnitureBox() && RoomForShelf())
            return SetUpFurniture();
        if (StockPlan::NextMispriced())
            return SetPrice();
        if (const Ref<Box> loose = StockPlan::NextLooseBox())
            PickUp(loose->Owner());
        else
            PickUp(StockPlan::NextRackedBox()->Owner());
    }
    // Asked again because what was picked up may have been a rack slot, which is not the box
    // itself.
    Box& box = *HeldBox();
    Shelve(box);
    PutAway(box);
}

void Stockkeeper::PickUp(Object& boxOrSlot) {
    m_Hands.Face(boxOrSlot);
    m_Hands.Act("Use");
    if (!InInteraction())
        throw PlaytestError(boxOrSlot.Path() + " was not picked up");
}

void Stockkeeper::Shelve(Box& box) {
    const Ref<DisplaySlot> slot = box.Product() ? StockPlan::SlotFor(*box.Product()) : nullptr;
    if (!slot)
        return;
    m_Hands.Face(slot->Owner());
    m_Hands.HoldUntil("Place", [&] { return slot->Full() || !box.HasProducts(); }, 20);
}

void Stockkeeper::PutAway(Box& box) {
    if (!box.HasProducts()) {
        m_Hands.Face(Playtest::Find("Bin"));
        m_Hands.Act("Throw");
    } else if (const Ref<RackSlot> slot = StockPlan::RackSlotFor(box)) {
        m_Hands.Face(slot->Owner());
        m_Hands.Act("Use");
    } else {
        SetDownOutside();
    }
    if (HeldBox())
        throw PlaytestError("The box is still in the hands");
}

// In a row along the shop front, past the bin, where nobody walks.
void Stockkeeper::SetDownOutside() {
    Vec3 spot = StoreLayout::kTrashBin + Vec3(1.5f, 0, -0.2f);
    // Moves along in half metres until a sphere of 0.5 m touches nothing; its centre at 0.55 m
    // keeps it 5 cm above the spot. From x = 35 on, the spot is used even if it is taken.
    while (Physics::CheckSphere(spot + kUp * 0.55f, 0.5f, {Layer::Default, Layer::Box}) && spot.x < 35)
        spot.x += 0.5f;
    Walker walker(m_Hands.Game());
    walker.GoTo(AimTarget(spot));
    walker.LookAt(spot);
    if (Hands::Shows("Drop"))
        m_Hands.Act("Drop");
    m_Hands.Game().Wait(0.3f);
    m_Hands.Act("Use");
    if (HeldBox())
        m_Hands.Act("Cancel");
}

void Stockkeeper::SetPrice() {
    const Ref<DisplaySlot> slot = StockPlan::NextMispriced();
    const int productID = slot->ProductID();
    SettingPriceCanvas& menu = *SettingPriceCanvas::Instance();
    if (!menu.IsOpen()) {
        m_Hands.Face(slot->PriceTagTransform());
        m_Hands.Act("Set Price");
        m_Hands.Game().Wait(0.3f);
    }

    PriceManager& prices = *PriceManager::Instance();
    const Slider& slider = *menu.m_PriceSliderPriceInput;
    const float wanted = RoundToCents(prices.MarketPrice(productID));
    const Rect track = slider.m_Track->ScreenRect().value();
    const float along = InverseLerp(slider.MinValue(), slider.MaxValue(), wanted);
    m_Hands.Game().PressAt({Lerp(track.min.x, track.max.x, along), track.Center().y});
    if (OnboardingManager::IsAt(OnboardingManager::kSetPrice)) // the price was right already, and it wants a change
        m_Hands.Press(menu.btnInCrease->Owner());
    // A press on the track lands only as near as the slider allows, so the rest is made up in
    // cents: from 2.47 to 2.50 takes three presses on increase. The count is fixed beforehand,
    // which relies on each press changing the price by one cent.
    for (int cents = RoundToInt((wanted - prices.SellingPrice(productID)) * 100); cents != 0;
         cents -= cents > 0 ? 1 : -1)
        m_Hands.Press((cents > 0 ? menu.btnInCrease : menu.btnReduce)->Owner());
    m_Hands.Press(*menu.m_Menu->Find("Card/Done"));
}

std::optional<Vec3> Stockkeeper::RoomForShelf() {
    const int bought = SaveManager::Instance()->Progression->StoreUpgradeLevel;
    for (const Rect& floor : std::span(StoreLayout::kSections).first(bought)) {
        for (float z = floor.min.y + 2; z <= floor.max.y - 2; z += 0.5f) {
            for (float x = floor.min.x + 2; x <= floor.max.x - 2; x += 0.5f) {
                // The first probe looks for furniture, the second for walls, halfway up so that
                // the floor and a ceiling above 3.2 m stay out of reach. Candidates keep 2 m from
                // the section's edges: a side from 0 to 6 gives 2, 2.5, 3, 3.5 and 4.
                if (!Physics::CheckSphere({x, 1, z}, kShelfRoom, Layer::Furniture) &&
                    !Physics::CheckSphere({x, StoreLayout::kCeilingHeight / 2, z}, kWallRoom, Layer::Default))
                    return Vec3(x, 0, z);
            }
        }
    }
    return std::nullopt;
}

void Stockkeeper::SetUpFurniture() {
    const Vec3 spot = RoomForShelf().value();
    // Hands already full mean that an earlier try was broken off after the pick-up, so that step
    // is skipped.
    if (!InInteraction())
        PickUp(Scenes::FindFirst<FurnitureBox>()->Owner());
    // From the shop's side, so that the shelf comes out of its box facing the entrance.
    Walker walker(m_Hands.Game());
    // This is 1.35 m from the middle, still inside the 1.75 m that RoomForShelf found free of
    // furniture.
    const Vec3 stand = spot - kForward * (kShelfRoom - 0.4f);
    walker.GoTo(AimTarget(stand));
    walker.WalkTo(stand);
    walker.LookAt(spot);
    if (Hands::Shows("Sell"))
        m_Hands.Act("Use");
    m_Hands.Game().Wait(1);
    m_Hands.Act("Use");
    if (InInteraction())
        throw PlaytestError("The new shelf may not stand where there seemed to be room");
}

} // namespace tb
