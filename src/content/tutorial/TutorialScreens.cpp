/*
 * Builds two tutorial screens as hidden modals and hands them to the OnboardingManager.
 * AddTutorialScreens supplies the names, icons and points, and AddScreen turns each set into a
 * dialog with a lead line, one row per point and a button that closes it. The name serves both as
 * the object's name and as the prefix of its string table keys.
 */
#include "content/tutorial/TutorialParts.h"
#include "content/ui/Kit.h"
#include "presentation/onboarding/TutorialHint.h"
#include "presentation/warnings/WarningScreen.h"

namespace tb {
namespace {

struct Point {
    const char* key;
    const char* icon;
    Color color;
};

Kit::Caption Words(const std::string& key) { return {TutorialHint::kTable, key}; }

// With the name "Welcome" and a point "stock", the title uses the key "Welcome", the lead
// "Welcome.lead", the row "Welcome.stock" and the button "Welcome.continue", so renaming a screen
// means renaming its keys too.
Ref<WarningScreen> AddScreen(Object& parent, const std::string& name, std::string_view icon,
                             std::initializer_list<Point> points) {
    const auto modal = Kit::Modal(parent, name).Hidden();
    Kit::Screen(modal, SortingOrder::kModal);
    const auto card = Kit::Dialog(modal, "Card", Words(name), icon, 680);
    Kit::Label(card, "Lead", Words(name + ".lead"));
    for (const Point& point : points) {
        const auto row = Kit::Panel(card, "Point", Theme::kWell).Row(16, {16, 12});
        Kit::Badge(row, "Badge", point.icon, 48, point.color);
        Kit::Label(row, "Text", Words(name + "." + point.key)).Grow();
    }
    WarningScreen& screen = modal.Add<WarningScreen>();
    // The handler holds the screen by reference, so it must not run once the modal is gone.
    Kit::PrimaryButton(card, "Continue", Words(name + ".continue"), "play_arrow")->onClick.Connect(&screen, [&screen] {
        screen.SetShow(false);
    });
    return screen;
}

} // namespace

void AddTutorialScreens(Object& screen, OnboardingManager& tutorial) {
    tutorial.m_WelcomeScreen = AddScreen(screen, "Welcome", "storefront",
                                         {{"stock", "inventory_2", Palette::kOrange},
                                          {"serve", "point_of_sale", Palette::kSky},
                                          {"grow", "trending_up", Palette::kLeaf}});
    tutorial.m_ExpensesScreen = AddScreen(screen, "Expenses", "receipt",
                                          {{"bills", "bolt", Palette::kOrange},
                                           {"pay", "account_balance", Palette::kSky},
                                           {"late", "schedule", Palette::kCoral}});
}

} // namespace tb
