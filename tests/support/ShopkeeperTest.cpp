/*
 * Sets up a store from a prepared save and handles boxes as a player would. Products, slots and
 * boxes are looked up in the running game, and a step that finds nothing suitable throws, which
 * ends the test there. Units are counted from the save's records, so the relaunch check can
 * compare them with the inventory.
 */
#include "support/ShopkeeperTest.h"

#include "foundation/save/SaveManager.h"
#include "world/boxes/Box.h"
#include "world/boxes/BoxInteraction.h"
#include "world/catalogue/IDManager.h"
#include "world/displays/Display.h"
#include "world/displays/DisplaySlot.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/inventory/DeliveryManager.h"
#include "world/inventory/InventoryManager.h"

namespace tb {

void PrintTo(const Units& units, std::ostream* out) {
    *out << units.shelved << " shelved, " << units.loose << " loose, " << units.racked << " racked";
}

void ShopkeeperTest::SetUp() {
    // Written before the launch, which is what loads it.
    WriteSave({{"Progression", {{"MysteryBox", true}}},
               {"Onboarding", {{"Step", 13}}},
               {"Storage", {{"Purchased", true}, {"StorageLevel", 1}}}});
    Launch();
}

const ProductSO& ShopkeeperTest::ProductFor(DisplayType type, int nth) {
    for (const ProductSO* product : IDManager::Instance()->Products()) {
        // The count drops only on a product of the right type. With nth at 1, the first match
        // lowers it to 0 and the second is returned.
        if (product->ProductDisplayType == type && nth-- == 0)
            return *product;
    }
    throw std::runtime_error("The catalogue has no such product");
}

Ref<DisplaySlot> ShopkeeperTest::FreeSlot(DisplayType type) {
    for (const Ref<DisplaySlot>& slot : Scenes::FindAll<DisplaySlot>()) {
        // A product ID of 0 marks a slot that has no product assigned.
        if (slot->Display()->DisplayType() == type && slot->ProductID() == 0)
            return slot;
    }
    throw std::runtime_error("The store has no such free slot");
}

Ref<Box> ShopkeeperTest::Deliver(const ProductSO& product, int boxes) {
    DeliveryManager::Instance()->Delivery({{std::make_shared<ItemQuantity>(ItemQuantity::Of(product.ID, boxes))}, {}});
    // The delivery adds its boxes as children, and the last one is taken as the top.
    const Ref<Box> top = DeliveryManager::Instance()->Owner().Children().back()->Get<Box>();
    Wait(1);
    return top;
}

Ref<Box> ShopkeeperTest::HeldBox() {
    return PlayerInteraction::Instance()->Get<BoxInteraction>()->Interactable().As<Box>();
}

void ShopkeeperTest::PickUp(Ref<Box> box) {
    Face(box->Owner());
    Act("Use");
    // The action may be accepted without this box being taken, for example if another was aimed
    // at.
    if (HeldBox() != box)
        throw std::runtime_error("The box was not picked up");
    Wait(0.8f); // for it to open
}

Units ShopkeeperTest::UnitsOf(int productID) {
    // Fetched anew on each call, since a relaunch replaces the game and its managers.
    const auto& saved = *SaveManager::Instance()->Progression;
    Units units;
    for (const auto& display : *saved.DisplayDatas) {
        for (const auto& slot : display->DisplaySlots)
            units.shelved += slot->Products.ValueOr(productID, 0);
    }
    // Counts the boxes recorded outside the racks. Those of other products add 0.
    for (const auto& box : *saved.BoxDatas)
        units.loose += box->ProductID == productID ? box->ProductCount : 0;
    for (const auto& rack : *saved.RackDatas) {
        for (const auto& slot : rack->RackSlots)
            units.racked += slot->ProductID == productID ? slot->TotalProductCount() : 0;
    }
    return units;
}

void ShopkeeperTest::ExpectToSurviveRelaunch(int productID) {
    // Taken before the relaunch, which quits the old game.
    const Units before = UnitsOf(productID);
    const std::size_t boxes = Scenes::FindAll<Box>().size();
    Relaunch();
    EXPECT_EQ(UnitsOf(productID), before);
    EXPECT_EQ(Scenes::FindAll<Box>().size(), boxes);
    // The inventory keeps one total, which must equal the three places together: 4 shelved, 10
    // loose and 20 racked would make 34.
    EXPECT_EQ(InventoryManager::Instance()->ProductCount(productID), before.shelved + before.loose + before.racked);
}

} // namespace tb
