/*
 * Plays the store's computer by pressing controls on its screen by path, then checks the wallet,
 * the saved state and the text on show. A test launches a save and calls SitDown, which notes the
 * app in front. Open changes that app, and the shorter paths given to Press, Type and Choose are
 * completed with it. Those helpers therefore only work while the player is seated and the noted
 * app is the one meant. Relaunching or skipping a day is followed by another SitDown before the
 * screen is used again.
 */
#include "CounterTest.h"
#include "management/market/SalesItem.h"
#include "platform/ui/Text.h"
#include "playtest/Hands.h"
#include "presentation/audio/Variable.h"
#include "support/BusinessTest.h"
#include "world/catalogue/IDManager.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/player/FirstPersonController.h"
#include "world/player/PlayerController.h"
#include "world/pricing/PriceManager.h"

namespace tb {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;

// Three tests work out the balance they expect from this 9000, so the figure and those sums must
// change together.
constexpr const char* kWealthy = R"({"Progression": {"Money": 9000, "CurrentStoreLevel": 9, "CurrentDay": 5}})";

// The counters are mixed in for the missions test, which has to serve a customer before it buys
// anything.
class AtTheComputer : public WithCounters<DeviceBusinessTest> {
protected:
    void SitDown() {
        Hands hands(Tool());
        hands.Face(Playtest::Find("Computer"));
        hands.Act("Use");
        Wait(0.6f);
        // Noting the game's own choice lets a test press controls straight after sitting down,
        // without calling Open.
        m_App = Variable::appNameComputer();
    }

    void Open(const std::string& app, const std::string& tab) {
        // The name is stored while the command is being built, so the tab pressed below is already
        // looked for in the new app's window.
        Do("press Computer Screen/Desktop/Taskbar/" + (m_App = app));
        Step();
        Press("Title Bar/Tabs/" + tab);
    }

    // With "Market" noted, "Title Bar/Close" becomes "Computer Screen/Desktop/Windows/Market/Title
    // Bar/Close".
    std::string InWindow(const std::string& path) const {
        return "Computer Screen/Desktop/Windows/" + m_App + "/" + path;
    }
    void Press(const std::string& path) {
        Do("press " + InWindow(path));
        Step();
    }
    // Sends a real press and reports a refusal instead of failing on it, so a true answer means
    // that the button has been pressed.
    bool CanPress(const std::string& path) { return Try("press " + InWindow(path))["ok"]; }

    void Type(const std::string& path, const std::string& text) {
        Press(path);
        Do("type " + text);
        Do("key Return");
    }

    // The first press opens the filter's popup, where the option is picked by its index from 0.
    // Option 0 lifts the display filter again.
    void Choose(const std::string& filter, int option) {
        Press("Body/Products/Filters/" + filter);
        Press(fmt::format("Body/Products/Filters/{}/Popup/Panel/List/Content/Option[{}]", filter, option));
    }

    std::string Chosen(const std::string& filter) {
        return Playtest::Find(InWindow("Body/Products/Filters/" + filter + "/Caption")).Get<Text>()->Value();
    }

    void OrderAShelf() {
        Open("Market", "Furniture");
        Press("Body/Furniture/List/Content/Piece/Bottom/Add");
        Press("Title Bar/Tools/Cart");
        Press("Body/Cart/Summary/Purchase");
    }

    void Leave() { Hands(Tool()).Act("Leave Computer"); }

    // Sitting down takes several things from the player, and each is checked by itself, since a
    // way out could give back one and forget another.
    static void ExpectPlayerFree() {
        EXPECT_FALSE(PlayerInteraction::Instance()->InInteraction());
        EXPECT_FALSE(PlayerInteraction::Instance()->Pause());
        EXPECT_TRUE(PlayerController::Instance()->Enabled());
        EXPECT_TRUE(FirstPersonController::Instance()->cameraRotation);
        EXPECT_FALSE(Hands::Shows("Leave Computer"));
    }

    // Rows in a closed window are not counted; the licence test has to ask for inactive ones
    // expressly.
    static std::size_t ProductsShown() { return Scenes::FindAll<SalesItem>().size(); }

    // Changed only by SitDown and Open. A test that presses the taskbar by its full path leaves
    // this as it was.
    std::string m_App;
};

TEST_P(AtTheComputer, LeavingNeverPutsThePlayerIntoOrBeyondAWall) {
    // Facing the front wall, whose middle is at z = 0. The place in front of the desk is 1.1 m from its centre.
    for (const auto& [z, hasRoom] : {std::pair{0.6f, false}, {1.1f, false}, {2.0f, true}}) {
        // Doubled braces come out of the formatting as single ones. The rotation is half a turn
        // about the vertical axis.
        LaunchWith(fmt::format(R"({{"Progression": {{"ComputerTransform": {{"Position": {{"x": -4.6, "y": 0, "z": {}}},
                                   "Rotation": {{"x": 0, "y": 1, "z": 0, "w": 0}}}}}}}})",
                               z));
        SitDown();
        const Object& player = PlayerController::Instance()->Owner();
        // The place in front is at z - 1.1: -0.5 is beyond the wall, 0 is inside it and 0.9 is
        // clear of it. In the first two cases the player must stay where they sat, so that
        // position is copied before Escape.
        const Vec3 expected = hasRoom ? Vec3(-4.6f, 0, z - 1.1f) : player.Position();
        Do("key Escape");
        Wait(0.2f);
        EXPECT_LT(glm::distance(player.Position(), expected), 0.05f) << "the desk at z = " << z;
    }
}

TEST_P(AtTheComputer, SearchingAndFilteringNarrowTheCatalogueWithoutEndingTheDay) {
    LaunchWith(R"({"Progression": {"UnlockedLicenses": [1, 2]}})");
    SitDown();
    const std::size_t all = ProductsShown();
    // The text contains a y, and the Y key brings up the day's report when it reaches the game.
    // Typing into the field must not do that, so the clock is checked below.
    Type("Body/Products/Filters/Search", "STRAWBERRY t y");
    EXPECT_THAT(ScreenText(), HasSubstr("No product matches."));
    EXPECT_EQ(Clock().CurrentTime(), 0);
    Type("Body/Products/Filters/Search", "SPAGH");
    EXPECT_EQ(ProductsShown(), 1u);

    // The search for SPAGH is still in force, so the two filters together leave nothing.
    Choose("allDisplays", 2); // fridges
    EXPECT_EQ(ProductsShown(), 0u);
    EXPECT_EQ(Chosen("allDisplays"), "Fridge");
    // Pressing the field again must select its text: a single Backspace has to clear all of SPAGH,
    // or the list below would stay empty.
    Press("Body/Products/Filters/Search");
    Do("key Backspace");
    Do("key Return");
    // Asserted first because the loop would pass without checking anything if no row were shown.
    ASSERT_GT(ProductsShown(), 0u);
    for (const Ref<SalesItem>& row : Scenes::FindAll<SalesItem>())
        EXPECT_EQ(row->StorageType(), DisplayType::FRIDGE);
    Choose("allDisplays", 0);
    EXPECT_EQ(ProductsShown(), all);
    Choose("allCategories", 4); // books
    EXPECT_EQ(ProductsShown(), 0u);
    EXPECT_EQ(Chosen("allCategories"), "Books");
}

TEST_P(AtTheComputer, AnOrderStaysUnderTheCapSurvivesASaveAndIsPaidBookedAndDelivered) {
    LaunchWith(kWealthy);
    SitDown();
    // Product 1 and furniture 1 share their id.
    Open("Market", "Furniture");
    Press("Body/Furniture/List/Content/Piece/Bottom/Add");
    Press("Title Bar/Tabs/Products");
    Press("Body/Products/List/Content/Product[0]/Bottom/Stepper/More");
    Press("Body/Products/List/Content/Product[0]/Bottom/Add");
    Press("Body/Products/List/Content/Product[0]/Bottom/Add");
    Press("Body/Products/List/Content/Product[1]/Bottom/Add");
    Press("Title Bar/Tools/Cart");
    // This product was added once, so one step down takes its line out of the cart. Only the shelf
    // and product 1 are paid for below.
    Press("Body/Cart/Lines/List/Content/Line[2]/Stepper/Less");
    Type("Body/Cart/Lines/List/Content/Line[1]/Stepper/Count", "2147483647");
    EXPECT_THAT(ScreenText(), HasSubstr("The cart is full"));
    // The order below still has 9 boxes of product 1, the number the huge count was cut down to,
    // so a negative count must change nothing.
    Type("Body/Cart/Lines/List/Content/Line[1]/Stepper/Count", "-3");

    // The cart is not filled again after this, so whatever is purchased below has come back from
    // the save.
    Relaunch();
    SitDown();
    Press("Title Bar/Tools/Cart");
    Press("Body/Cart/Summary/Purchase");
    // The cost of one unit, times 9 boxes, times the units in each box.
    const float goods = PriceManager::Instance()->CurrentCost(1) * 9 *
                        float(IDManager::Instance()->ProductSO(1)->ProductAmountOnPurchase);
    const float shelf = IDManager::Instance()->FurnitureSO(1)->Cost;
    const Json saved = State()["Progression"];
    EXPECT_NEAR(Wallet().Money(), 9000 - goods - shelf, 0.01);
    EXPECT_NEAR(saved["DailyStatisticsData"]["SupplyCosts"].get<float>(), -goods, 0.01);
    EXPECT_EQ(saved["DailyStatisticsData"]["UpgradeCosts"], -shelf);
    EXPECT_GT(saved["CurrentStorePoint"], 0);
    // The 9 boxes and the one piece of furniture are kept in separate lists, so a cart that mixed
    // up the shared id would show here.
    EXPECT_EQ(saved["BoxDatas"].size(), 9u);
    EXPECT_EQ(saved["FurnitureBoxDatas"].size(), 1u);
    EXPECT_THAT(ScreenText(), HasSubstr("Your cart is empty."));
}

TEST_P(AtTheComputer, NothingIsOrderedWithoutTheMoneyOrAfterHours) {
    for (const char* changes :
         {R"({"Progression": {"Money": 1}})", R"({"Progression": {"IsStoreOpen": true, "CurrentTime": 43300}})"}) {
        LaunchWith(changes);
        SitDown();
        Press("Body/Products/List/Content/Product[0]/Bottom/Add");
        Press("Title Bar/Tools/Cart");
        EXPECT_FALSE(CanPress("Body/Cart/Summary/Purchase")) << changes;
    }
    // The second launch is still running, with its product in the cart, so the next morning that
    // same order can be bought.
    EXPECT_THAT(ScreenText(), HasSubstr("No more orders"));
    SkipDay();
    SitDown();
    EXPECT_FALSE(Playtest::Find(InWindow("Body/Cart")).ActiveSelf()); // it would cover the highlighted tab
    Press("Title Bar/Tools/Cart");
    EXPECT_TRUE(CanPress("Body/Cart/Summary/Purchase"));
}

TEST_P(AtTheComputer, LicencesAreAnnouncedInTurnAndTheirRowsNeverShowAnOldCost) {
    LaunchWith(kWealthy);
    SitDown();
    Open("Management", "Licences");
    // Market is opened and closed by full paths, so the noted app stays Management and the presses
    // below still reach the licences.
    Do("press Computer Screen/Desktop/Taskbar/Market");
    Do("press Computer Screen/Desktop/Windows/Market/Title Bar/Close");
    const auto& licenses = IDManager::Instance()->m_ProductLicenses;
    // A purchased licence leaves the list and the next one moves up, so the same path buys
    // licenses[1] and then licenses[2].
    for (int i = 0; i < 2; ++i)
        Press("Body/Licences/List/Content/Licence[0]/Purchase/Offer/Purchase");
    EXPECT_EQ(Wallet().Money(), 9000 - licenses[1]->PurchasingCost - licenses[2]->PurchasingCost);
    // Both licences were bought at almost the same moment. The first is announced 1 s later and
    // the second must have followed by 5 s, rather than replacing it at once.
    Wait(1);
    EXPECT_THAT(ScreenText(), HasSubstr("purchased: " + licenses[1]->LicenseName()));
    Wait(4);
    EXPECT_THAT(ScreenText(), HasSubstr("purchased: " + licenses[2]->LicenseName()));

    // The new rows were made in a closed window, and have not started.
    const auto rows = Scenes::FindAll<SalesItem>(Inactive::Include);
    EXPECT_EQ(rows.back()->ProductID(), licenses[2]->Products.back()->ID);
    // The event is raised by hand for the newest row's product. The row must hear it although it
    // has never started, and its indicator is read by its own flag because the closed window hides
    // it anyway.
    PriceManager::Instance()->onCostsChanged.Raise({rows.back()->ProductID()});
    EXPECT_TRUE(rows.back()->m_PriceChangeIndicator->Owner().ActiveSelf());
}

TEST_P(AtTheComputer, SectionsTheStorageRoomAndStaffAreBoughtInOrder) {
    LaunchWith(R"({"Progression": {"Money": 9000, "CurrentStoreLevel": 9, "CompletedCheckoutCount": 500}})");
    SitDown();
    Open("Management", "Growth");
    EXPECT_FALSE(CanPress("Body/Growth/List/Content/Section[1]/Offer/Purchase"));
    // The section bought first makes way for the next at the same place, which brings the saved
    // upgrade level to 2.
    Press("Body/Growth/List/Content/Section[0]/Offer/Purchase");
    Press("Body/Growth/List/Content/Section[0]/Offer/Purchase");
    EXPECT_FALSE(CanPress("Body/Growth/List/Content/Section[0]/Offer/Purchase")); // needs a higher level

    Press("Title Bar/Tabs/Services");
    Press("Body/Services/List/Content/Storage/Locked/Purchase/Offer/Purchase");
    Press("Body/Services/List/Content/Storage/Unlocked/Sections/Section[0]/Offer/Purchase");
    Press("Body/Services/List/Content/Staff/Cashier 1/Hire");
    Press("Body/Services/List/Content/Staff/Restocker 1/Hire");
    Leave();
    Wait(4);
    const Json saved = State();
    EXPECT_EQ(saved["Progression"]["StoreUpgradeLevel"], 2);
    // The whole object is compared, so a field added to this part of the save also has to be added
    // here.
    EXPECT_EQ(saved["Storage"], Json::parse(R"({"Purchased": true, "StorageLevel": 1})"));
    EXPECT_EQ(saved["Employees"], Json::parse(R"({"CashiersData": [1], "RestockersData": [1]})"));

    SkipDay();
    Wait(1);
    EXPECT_THAT(ScreenText(), HasSubstr("Staff wages"));
}

TEST_P(AtTheComputer, ALoanIsTakenRepaidLateAndPaidOffAndTheRentIsPaid) {
    LaunchWith(kWealthy);
    SitDown();
    Open("Bank", "Loans");
    // The catalogue's first loan is the one shown as Loan[0], and the sums expected below are
    // worked out from it.
    const BankCreditSO& offer = *IDManager::Instance()->Loans()[0];
    EXPECT_THAT(ScreenText(), AllOf(HasSubstr("%1.2\n"), HasSubstr("Requires store level")));
    Press("Body/Loans/List/Content/Loan[0]/Available/Term");
    Press("Body/Loans/List/Content/Loan[0]/Available/Take");
    EXPECT_EQ(Wallet().Money(), 9000 + offer.Amount);
    const int term = State()["Progression"]["LoanDatas"][0]["TermLength"];
    EXPECT_NEAR(term, 16, 1); // the middle of the slider
    Press("Title Bar/Tabs/Repayments");
    EXPECT_THAT(ScreenText(), HasSubstr("Loans taken\n1\nPayments remaining\n" + std::to_string(term) + "\n"));

    // The first payment is left unpaid past its day and gains a fee of 5% of the daily payment.
    // The tolerance of 0.006 leaves room for half a cent of rounding.
    SkipDay();
    SkipDay();
    // The tab has never been shown.
    EXPECT_NEAR(State()["Expenses"]["LoanRepayments"][0]["LatePaymentFee"].get<float>(),
                offer.DailyPayment(term) * 0.05f, 0.006);
    // No app is opened here, so the press below relies on the computer coming back up in the bank
    // with its bills showing.
    SitDown();
    Press("Body/Bills/rents/Unpaid/List/Content/Item[0]/Pay");
    EXPECT_EQ(State()["Expenses"]["Rents"].size(), 1u);
    Press("Title Bar/Tabs/Repayments");
    EXPECT_THAT(ScreenText(), AllOf(HasSubstr("(Yesterday)"), HasSubstr("(Today)")));
    Press("Body/Repayments/Unpaid/List/Content/Item[0]/Pay");

    Press("Title Bar/Tabs/Loans");
    const float before = Wallet().Money();
    Press("Body/Loans/List/Content/Loan[0]/Taken/Pay Off");
    // Two payments have fallen due by now, so a term of 16 leaves 14 to pay off early.
    EXPECT_NEAR(before - Wallet().Money(), offer.EarlyPayOffAmount(term, term - 2), 0.01);
    Press("Title Bar/Tabs/Repayments");
    // Of the two payments due only yesterday's was paid. Today's is still owed after the loan
    // itself is gone, hence 0 loans and 1 payment.
    EXPECT_THAT(ScreenText(), ContainsRegex("Loans taken\n0\nPayments remaining\n1\n"));
}

TEST_P(AtTheComputer, EveryWayOfLeavingFreesThePlayerAndAppsReopenAsTheyHighlight) {
    LaunchWith(kWealthy);
    // The computer has no such app to show, and must fall back on Market.
    Variable::SetAppNameComputer("Solitaire");
    SitDown();
    EXPECT_EQ(m_App, "Market");
    Open("Bank", "Loans");
    Press("Title Bar/Close");
    // The bank was closed on its Loans tab. It must reopen on Bills, with the body and the
    // highlighted tab in agreement.
    Do("press Computer Screen/Desktop/Taskbar/Bank");
    EXPECT_TRUE(Playtest::Find(InWindow("Body/Bills")).ActiveSelf());
    EXPECT_TRUE(Playtest::Find(InWindow("Title Bar/Tabs/Bills/Chosen")).ActiveSelf());
    Do("key Escape");
    ExpectPlayerFree();

    SitDown();
    Leave();
    ExpectPlayerFree();

    SitDown();
    Do("key Y");
    // The report takes over from the computer, so the player is freed only after Next Day.
    EXPECT_FALSE(PlayerController::Instance()->Enabled());
    Wait(1);
    Do("press Report/Modal/Card/Footer/Solvent/Next Day");
    ExpectPlayerFree();
}

TEST_P(AtTheComputer, TheDeskIsMovedAndStaysWhereItWasPut) {
    LaunchWith();
    Hands hands(Tool());
    hands.Face(Playtest::Find("Computer"));
    const Vec3 before = Playtest::Find("Computer").Position();
    hands.Act("Hold", 1.2f);
    Do("key Escape"); // it must be put down
    PlayerController::Instance()->Owner().SetPose({-3, 0, 1.2f}, Yaw(0));
    Wait(1);
    hands.Act("Rotate");
    Wait(0.5f);
    hands.Act("Place");
    ExpectPlayerFree();

    const Vec3 placed = Playtest::Find("Computer").Position();
    EXPECT_GT(glm::distance(before, placed), 1);
    Relaunch();
    EXPECT_LT(glm::distance(Playtest::Find("Computer").Position(), placed), 0.001f);
}

TEST_P(AtTheComputer, TheFourMissionsFollowOneAnother) {
    LaunchWith(R"({"Progression": {"Money": 9000, "CurrentStoreLevel": 9, "CompletedCheckoutCount": 9}})");
    // Joins the names and counters of all visible cards, so a second card showing at the same time
    // would fail the comparison, and no card gives an empty string.
    const auto showing = [] {
        std::string counters;
        for (const Object* card : Playtest::Find("Missions").Children()) {
            if (card->ActiveInHierarchy())
                counters += card->Name() + " " + card->Find("Counter")->Get<Text>()->Value();
        }
        return counters;
    };
    EXPECT_EQ(showing(), "checkouts 9/10");
    ScanUntilOffered(true);
    Clerk().Serve();
    EXPECT_EQ(showing(), "checkouts 10/10");
    Clerk().Leave();
    SitDown();
    OrderAShelf(); // too early to count
    Wait(3);
    EXPECT_EQ(showing(), "licences 0/1");

    Open("Management", "Licences");
    Press("Body/Licences/List/Content/Licence[0]/Purchase/Offer/Purchase");
    Wait(3.1f);
    EXPECT_EQ(showing(), "shelf 0/1");
    OrderAShelf();
    // There is no wait for the finished card here: the next mission has to come from the save.
    Relaunch();
    EXPECT_EQ(showing(), "sections 0/1");

    SitDown();
    Open("Management", "Growth");
    Press("Body/Growth/List/Content/Section[0]/Offer/Purchase");
    Wait(3.1f);
    EXPECT_EQ(showing(), "");
}

INSTANTIATE_ON_EACH_DEVICE(AtTheComputer);

} // namespace
} // namespace tb
