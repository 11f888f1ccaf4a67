/*
 * Plays the game in two languages and two window widths and collects labels whose text does not
 * fit. Watch() starts the game from a save and hooks NoteClippedTexts() to the frame event, so the
 * tests merely have to bring screens up and keep them there for a while. Whatever overflowed
 * gathers in m_Clipped, which has to be empty at the end. Two tests also measure positions on the
 * screen or how far a name was shrunk.
 */
#include "customers/checkout/Checkout.h"
#include "customers/checkout/CheckoutItem.h"
#include "customers/checkout/CheckoutManager.h"
#include "customers/shopping/Customer.h"
#include "customers/spawning/CustomerGenerator.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "playtest/CounterClerk.h"
#include "support/BusinessTest.h"
#include "world/catalogue/IDManager.h"

#include <map>

namespace tb {
namespace {

// One combination to play in. The height is fixed at 720, so only the width is given, and name
// becomes part of the test's name.
struct View {
    const char* name;
    int language;
    int width;
    const char* device;
};

/// Watches every label that shows while the game is played.
class TextFit : public BusinessTest, public testing::WithParamInterface<View> {
protected:
    // Takes the save by value because the language is written into it. Window size and language
    // are set before the launch, while the device command needs the running game.
    void Watch(Json save) {
        m_Options.size = {GetParam().width, 720};
        save["Quality"]["LanguageSetting"] = GetParam().language;
        LaunchWith(save.dump());
        Do(std::string("device ") + GetParam().device);
        Tool().onFrame.Connect(&m_Listener, [this] {
            // The search through the scene's texts runs on each 20th frame, so a label has to stay
            // up that long to be sure of a check.
            if (Time::FrameCount() % 20 == 0)
                NoteClippedTexts();
        });
    }

    void NoteClippedTexts() {
        for (const Ref<Text>& text : Scenes::FindAll<Text>()) {
            // Keyed by parent and own name, so a label that overflows in many frames is reported
            // once, with its latest text.
            if (text->IsRunning() && text->Layout().Overflows())
                m_Clipped[text->Owner().Parent()->Name() + '/' + text->Owner().Name()] = text->Value();
        }
    }

    void Open(const std::string& path) {
        Do("press " + path);
        // At 30 frames a second or more, 0.7 seconds hold at least 21 frames, enough for one
        // check.
        Wait(0.7f);
    }

    std::map<std::string, std::string> m_Clipped;
};

TEST_P(TextFit, NothingIsClippedInTheTutorialOrTheFirstDay) {
    Watch({{"Onboarding", {{"Step", 0}}}});
    Do("autoplay 1");
    EXPECT_THAT(m_Clipped, testing::IsEmpty());
}

TEST_P(TextFit, NothingIsClippedInTheAppsOrMenusOfAFullStore) {
    Watch(Fixture("full_store.json"));
    Do("goto Computer");
    Do("aim Computer");
    Open("Game Screen/Buttons/Use");
    Wait(1);
    const std::pair<std::string, std::vector<std::string>> apps[]{
        {"Market", {"Products", "Furniture"}},
        {"Management", {"Licences", "Growth", "Services"}},
        {"Bank", {"Bills", "Loans", "Repayments"}},
    };
    for (const auto& [app, tabs] : apps) {
        Open("Computer Screen/Desktop/Taskbar/" + app);
        for (const std::string& tab : tabs)
            Open("Computer Screen/Desktop/Windows/" + app + "/Title Bar/Tabs/" + tab);
    }
    Open("Game Screen/Buttons/Leave Computer");
    Wait(30);
    Do("key Escape");
    for (const char* path :
         {"Pause/Menu/Card/Settings", "Settings/Menu/Card/Buttons/Back", "Pause/Menu/Card/Main Menu"})
        Open(path);
    Wait(1);
    Open("Main Menu/Card/New Game");
    EXPECT_THAT(m_Clipped, testing::IsEmpty());
}

TEST_P(TextFit, TheOrderingTipKeepsClearOfAWideClockAndBalance) {
    Json save = Fixture("every_field.json"); // half way through the tutorial, with goods in the cart
    // A long balance and a two-digit day widen the HUD and leave the card less room.
    save["Progression"]["Money"] = 123456.78;
    save["Progression"]["CurrentDay"] = 60;
    Watch(save);
    Do("goto Computer");
    Do("aim Computer");
    Open("Game Screen/Buttons/Use");
    Open("Computer Screen/Desktop/Windows/Market/Title Bar/Tools/Cart");
    const auto right = [](std::string_view path) { return UiRect::Of(Playtest::Find(path)).ScreenRect()->max.x; };
    const auto left = [](std::string_view path) { return UiRect::Of(Playtest::Find(path)).ScreenRect()->min.x; };
    EXPECT_GT(left("Tutorial/Strip/Order/Margin/Card"), right("HUD/Level"));
    EXPECT_LT(right("Tutorial/Strip/Order/Margin/Card"), left("HUD/Status"));
    EXPECT_THAT(m_Clipped, testing::IsEmpty());
}

TEST_P(TextFit, EveryProductNameKeepsNearlyItsSizeOnTheCountersScreen) {
    Json save = Fixture("stocked_store.json");
    save["Progression"]["IsStoreOpen"] = false;
    Watch(save);
    const Ref<Checkout> counter = CheckoutManager::Instance()->Checkouts().at(0);
    CounterClerk clerk{Tool(), counter};
    clerk.StepUp();

    // Each row shrinks its own name, so one that must shrink much reads smaller than its neighbours.
    constexpr std::size_t kRowsOnScreen = 6;
    const auto& products = IDManager::Instance()->Products();
    std::map<std::string, float> shrunk;
    std::size_t rows = 0;
    // Six products per customer fill the screen once: 14 products would come as 6, 6 and 2.
    for (std::size_t first = 0; first < products.size(); first += kRowsOnScreen) {
        ItemQuantity cart;
        for (std::size_t i = first; i < std::min(first + kRowsOnScreen, products.size()); ++i) {
            cart.Products[products[i]->ID] = 1;
            cart.ProductPrice[products[i]->ID] = 12.99f;
        }
        // The cart is handed over and the customer sent straight to the counter, so the test
        // decides which products show.
        const Ref<Customer> customer = CustomerGenerator::Instance()->Spawn(counter->Owner().ToWorld({-1.5f, 0, 1}));
        customer->SetShoppingCart(std::move(cart));
        customer->GoToCheckout();
        ASSERT_TRUE(Tool().StepUntil([&] { return customer->InCheckout(); }, 20));
        clerk.ScanAll();
        Step(1);
        for (const Ref<CheckoutItem>& row : counter->Owner().GetAllInChildren<CheckoutItem>()) {
            ++rows;
            if (row->m_ProductNameText->Layout().Scale() < 0.9f)
                shrunk[row->m_ProductNameText->Value()] = row->m_ProductNameText->Layout().Scale();
        }
        // Finishing the sale clears the rows for the next customer. The final count relies on it:
        // rows equals the number of products only if each one showed up once.
        clerk.Serve();
    }
    EXPECT_EQ(rows, products.size());
    EXPECT_THAT(shrunk, testing::IsEmpty());
    EXPECT_THAT(m_Clipped, testing::IsEmpty());
}

// Devices are crossed with languages and widths: four views let each language and each width meet
// both devices, where all combinations would be eight.
INSTANTIATE_TEST_SUITE_P(In, TextFit,
                         testing::Values(View{"EnglishNarrow", 0, 960, "keyboard"},
                                         View{"EnglishWide", 0, 1680, "touch"}, View{"SpanishNarrow", 1, 960, "touch"},
                                         View{"SpanishWide", 1, 1680, "keyboard"}),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace tb
