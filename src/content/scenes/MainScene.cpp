#include "content/scenes/MainScene.h"

#include "content/business/Business.h"
#include "content/business/LocalizedNames.h"
#include "content/business/StoreSign.h"
#include "content/catalogue/Catalogue.h"
#include "content/checkout/Checkouts.h"
#include "content/computer/ComputerDesk.h"
#include "content/fixtures/Fixtures.h"
#include "content/furniture/Furnishing.h"
#include "content/hud/Hud.h"
#include "content/hud/Missions.h"
#include "content/hud/Notices.h"
#include "content/menus/PauseMenu.h"
#include "content/people/People.h"
#include "content/player/GameScreen.h"
#include "content/player/Player.h"
#include "content/report/Report.h"
#include "content/save/Save.h"
#include "content/sounds/Sounds.h"
#include "content/store/Store.h"
#include "content/street/Street.h"
#include "content/street/Traffic.h"
#include "content/tutorial/Tutorial.h"
#include "customers/checkout/CheckoutManager.h"
#include "customers/staff/EmployeeManager.h"
#include "foundation/save/SaveManager.h"
#include "management/bank/BankManager.h"
#include "management/day/DayCycleManager.h"
#include "management/expenses/AutoPaymentManager.h"
#include "management/expenses/ExpensesManager.h"
#include "management/licenses/ProductLicenseManager.h"
#include "management/report/DailyStatisticsScreen.h"
#include "management/statistics/DailyStatisticsManager.h"
#include "management/store/StoreLevelManager.h"
#include "management/store/StoreStatus.h"
#include "presentation/localization/LocalizationManager.h"
#include "presentation/menus/EscapeMenuManager.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "presentation/settings/SettingsMenuManager.h"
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
    BuildLocalizedNames();
    BuildSounds();

    // The place
    BuildStreet();
    BuildStore();
    BuildBusiness(); // its clock drives the street's sky
    BuildStoreSign();

    // The player and what they handle
    BuildPlayer();
    BuildGameScreen();
    BuildStock();
    BuildBin();
    BuildLightSwitch();
    BuildEntranceDoor();
    BuildBackDoor();
    BuildDoorways();

    // Furniture and prices
    BuildFurniture();
    BuildPricing();

    // People
    BuildCheckouts();
    BuildPeople();
    BuildPedestrians();
    BuildTraffic();

    // Screens
    BuildHud();
    BuildNotices();
    BuildComputer();
    BuildMissions();
    BuildReport();
    BuildTutorial();
    BuildPauseMenu();
}

// Managers adopt the save when they are created and listeners run in start order, so this order is behaviour.
StartOrder Order() {
    StartOrder order;
    order.Then<SaveManager>();                            // the save
    order.Then<SettingsMenuManager, EscapeMenuManager>(); // the language before any text; cancel before any mode
    order.Then<StoreLevelManager, LocalizationManager>();
    order.Then<DayCycleManager, ProductLicenseManager, DailyStatisticsManager>();
    order.Then<PriceManager>(); // prices
    order.Then<StoreStatus>();
    order.Then<DisplayManager>();                   // displays
    order.Then<InventoryManager>();                 // inventory
    order.Then<RackManager>();                      // racks
    order.Then<CheckoutManager, EmployeeManager>(); // counters, staff
    order.Then<BankManager, ExpensesManager, AutoPaymentManager>();
    order.Then<DailyStatisticsScreen>(); // it saves, so the day's bills must be issued first
    order.Last<OnboardingManager>();
    return order;
}

} // namespace

SceneDefinition MainScene() { return {"Main Scene", Build, Order(), {Catalogue::Current}}; }

} // namespace tb
