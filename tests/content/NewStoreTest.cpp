/*
 * Checks what a new game starts with: the furniture stands where the placing rules accept it,
 * there are enough slots for the products, and one counter is open. Both tests launch the game and
 * then search the scene.
 */
#include "content/Palette.h"
#include "customers/checkout/Checkout.h"
#include "platform/drawing/Material.h"
#include "support/BusinessTest.h"
#include "world/catalogue/IDManager.h"
#include "world/displays/Display.h"
#include "world/furniture/FurniturePlacingMode.h"

namespace tb {
namespace {

using NewStore = BusinessTest;

TEST_F(NewStore, EveryPieceCouldBePutBackWhereItStands) {
    LaunchWith(R"({"Storage": {"Purchased": true}})");
    const auto pieces = Scenes::FindAll<FurniturePlacingMode>();
    // Guards against a search that finds too little, with which the loop would pass without
    // checking anything.
    ASSERT_GT(pieces.size(), 10u);
    for (const Ref<FurniturePlacingMode>& piece : pieces) {
        piece->PlacingMode(true, Material::Hologram(Palette::kLeaf));
        Step(3);
        EXPECT_TRUE(piece->IPlacingMode::AvailablePosition()) << piece->Owner().Path();
        // Placing mode ends before the next piece is tried, so that no two are being placed at
        // once.
        piece->PlacingMode(false, {});
        Step();
    }
}

// Only shelves can be bought.
TEST_F(NewStore, HasASlotForEveryProductThatNeedsAnotherDisplayAndOneOpenCounter) {
    LaunchWith();
    for (const DisplayType type : {DisplayType::FRIDGE, DisplayType::FREEZER, DisplayType::CRATE}) {
        std::ptrdiff_t slots = 0;
        for (const Ref<Display>& display : Scenes::FindAll<Display>())
            slots += display->DisplayType() == type ? std::ssize(display->Slots()) : 0;
        // This counts products, not stock: four fridge products need at least four slots in all
        // the fridges together.
        EXPECT_GE(slots, std::ranges::count(IDManager::Instance()->Products(), type, &ProductSO::ProductDisplayType));
    }
    EXPECT_EQ(std::ranges::count_if(Scenes::FindAll<Checkout>(), [](const auto& counter) { return counter->IsOpen(); }),
              1);
}

} // namespace
} // namespace tb
