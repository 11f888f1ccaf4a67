#include "content/scenes/MainScene.h"

#include "content/catalogue/Catalogue.h"
#include "content/fixtures/Fixtures.h"
#include "content/furniture/Furnishing.h"
#include "content/player/GameScreen.h"
#include "content/player/Player.h"
#include "content/save/Save.h"
#include "content/store/Store.h"
#include "content/street/Street.h"
#include "foundation/save/SaveManager.h"
#include "world/displays/DisplayManager.h"
#include "world/inventory/InventoryManager.h"
#include "world/pricing/PriceManager.h"
#include "world/racks/RackManager.h"

namespace tb {
namespace {

void Build() {
    // State and rules
    BuildSave();
    BuildCatalogue();

    // The place
    BuildStreet();
    BuildStore();

    // The player and what they handle
    BuildPlayer();
    BuildGameScreen();
    BuildStock();
    BuildBin();
    BuildLightSwitch();
    BuildEntranceDoor();
    BuildBackDoor();

    // Furniture and prices
    BuildFurniture();
    BuildPricing();

    // People

    // Screens
}

// Managers adopt the save when they are created and listeners run in start order, so this order is behaviour.
StartOrder Order() {
    StartOrder order;
    order.Then<SaveManager>();      // the save
    order.Then<>();                 // clock, licences, statistics
    order.Then<PriceManager>();     // prices
    order.Then<>();                 // store status
    order.Then<DisplayManager>();   // displays
    order.Then<InventoryManager>(); // inventory
    order.Then<RackManager>();      // racks
    order.Then<>();                 // counters, staff
    order.Then<>();                 // bank, expenses, automatic payments
    order.Then<>();                 // the report
    order.Last<>();                 // the tutorial
    return order;
}

} // namespace

SceneDefinition MainScene() { return {"Main Scene", Build, Order(), {Catalogue::Current}}; }

} // namespace tb
