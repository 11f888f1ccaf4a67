/*
 * Creates the mission system and its four objective cards. AddObjective builds a hidden card and
 * returns it with its counter and goal, and BuildMissions assigns the results to the system. Goals
 * come from a tuning file, limited by what the catalogue holds, so IDManager must be filled
 * beforehand.
 */
#include "content/hud/Missions.h"

#include "content/ui/Kit.h"
#include "customers/checkout/ShiftedWhileServing.h"
#include "management/missions/MissionSystem.h"
#include "platform/assets/Assets.h"
#include "world/catalogue/IDManager.h"

namespace tb {
namespace {

constexpr int kSortingOrder = SortingOrder::kHud - 20; // behind the computer's desktop

MissionSystem::Objective AddObjective(Object& screen, const std::string& key, const char* icon, int goal) {
    // The cards share one position and start hidden, so they would overlap if two were shown
    // together.
    const auto card = Kit::Panel(screen, key, Theme::kGlass, Theme::kCardRadius).At(Anchor::kLeft, {12, -90}).Hidden();
    card.Width(340).Row(Theme::kGap, {12, 12, 18, 12});
    card.Add<ShiftedWhileServing>(Vec2(0, 325));
    Kit::Badge(card, "Badge", icon, 46, Theme::kPrimary);
    const auto words = Kit::Column(card, "Words", 2).Grow();
    Kit::Label(words, "Task", {"Missions", key}, Theme::kStrong.Sized(19).Colored(kWhite));
    // A key needs two texts in the Missions table: "shelf" is the task, and "shelfWhere" tells
    // where to do it.
    Kit::Label(words, "Where", {"Missions", key + "Where"}, Theme::kCaption.Sized(16).Colored(Palette::kMint));
    return {card, Kit::Label(card, "Counter", "", Theme::kStrong.Colored(Theme::kAccent).OneLine()), goal};
}

} // namespace

void BuildMissions() {
    const AssetNode tuning = Assets::Load("tuning/missions.json");
    const auto screen = Kit::Screen("Missions", kSortingOrder);
    // The upper limit for the licence goal, so that it can be reached. With 8 licences, 7 can be
    // bought and a goal of 8 is refused.
    const int licences = int(IDManager::Instance()->m_ProductLicenses.size()) - 1; // the first is not bought
    const int sections = int(IDManager::Instance()->m_Sections.size());
    auto& missions = screen.Add<MissionSystem>();
    missions.m_CheckoutObjective = AddObjective(screen, "checkouts", "point_of_sale", tuning["checkouts"].Int(1, 999));
    missions.m_LicenseObjective =
        AddObjective(screen, "licences", "verified_user", tuning["licences"].Int(1, licences));
    missions.m_ShelfObjective = AddObjective(screen, "shelf", "table_rows", 1); // one order counts once
    missions.m_SecitonObjective = AddObjective(screen, "sections", "trending_up", tuning["sections"].Int(1, sections));
    missions.m_CompletedObjectiveTextColor = Palette::kLeaf.Lighter(0.4f);
    missions.m_CompletedObjectiveLifetime = tuning["secondsShownWhenMet"].Float(0, 60);
}

} // namespace tb
