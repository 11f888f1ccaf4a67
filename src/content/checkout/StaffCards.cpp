/*
 * Makes one hiring card for each cashier and restocker in the catalogue. StartCard builds the part
 * common to both roles, BuildStaffCards adds the goals that differ, and EndCard closes with the
 * buttons. The layout follows the order in which children are added, so these steps must run in
 * that order. The texts are handed to the item component by reference, along with the catalogue
 * entry it stands for.
 */
#include "content/checkout/StaffCards.h"

#include "content/ui/Kit.h"
#include "customers/staff/CashierItem.h"
#include "customers/staff/RestockerItem.h"
#include "platform/core/Numbers.h"
#include "world/catalogue/IDManager.h"

namespace tb {
namespace {

constexpr const char* kTable = "Staff";

Ref<LocalizedText> AddLine(Object& card, const char* name, const char* key, std::string_view icon) {
    const auto row = Kit::Row(card, name, 8).Height(24);
    Kit::Icon(row, "Icon", icon, 22, Theme::kMutedText);
    return Kit::LocalizedLabel(row, "Text", {kTable, key}, Theme::kBody.Sized(19).OneLine()).Grow();
}

/// The card down to its level goal.
template <class Item>
Item& StartCard(Object& parent, const std::string& role, int id, const std::string& person, std::string_view icon,
                Color color, Ref<LocalizedText> Item::* title) {
    // The ID in the name tells cards of one role apart, so a cashier with ID 2 gets "Cashier 2".
    // The names depend on the IDs, not on the position in the list.
    const auto card =
        Kit::Card(parent, role + " " + ToText(id)).Size(kStaffCardSize.x, kStaffCardSize.y).Column(4, {18, 11});
    // The item sits on the card itself, which is why later steps can add lines and buttons through
    // item.Owner().
    Item& item = card.template Add<Item>();
    item.m_CompletedRequirementColor = Theme::kGain;
    item.m_IncompletedRequirementColor = Theme::kLoss;

    const auto header = Kit::Row(card, "Header").Height(54);
    Kit::Badge(header, "Badge", icon, 50, color);
    const auto names = Kit::Column(header, "Names", 0).Grow();
    Kit::Label(names, "Person", person, Theme::kHeading.OneLine());
    // The two item types keep their title in differently named fields, so the caller passes a
    // pointer to the member. The key is joined from the role: "Cashier" looks up "nameCashier", so
    // a new role needs a matching entry in the table.
    item.*title = Kit::LocalizedLabel(names, "Role", {kTable, "name" + role}, Theme::kCaption.OneLine());

    item.m_LocalizedDailyWageText = AddLine(card, "Wage", "dailyWage", "payments");
    item.m_LocalizedHiringCostText = AddLine(card, "Cost", "hiringCost", "assignment_ind");
    Kit::Divider(card);
    item.m_LocalizedRequiredStoreLevelText = AddLine(card, "Level", "requiredLevel", "star");
    return item;
}

void EndCard(StaffItem& item) {
    // The spacer comes before the buttons, after the last goal line, so a card with one goal and a
    // card with two can both keep their buttons at the bottom.
    Kit::Spacer(item.Owner());
    item.m_HireButton = Kit::PrimaryButton(item.Owner(), "Hire", {kTable, "hire"}, "person_add");
    // Hire shows and Fire is hidden at first, whether or not the person is already employed; the
    // item holds both buttons.
    item.m_FireButton = Kit::DangerButton(item.Owner(), "Fire", {kTable, "fire"}, "person_remove").Hidden();
}

} // namespace

void BuildStaffCards(Object& parent) {
    // The catalogue's IDManager must be in place before this runs, as its lists are read straight
    // away. Each item keeps the entry it was given.
    for (const CashierSO* cashier : IDManager::Instance()->m_Cashiers) {
        CashierItem& item = StartCard(parent, "Cashier", cashier->ID, cashier->CashierName, "point_of_sale",
                                      Palette::kTeal, &CashierItem::m_CashierName);
        item.m_CashierSetup = cashier;
        item.m_LocalizedCheckoutObjectiveText = AddLine(item.Owner(), "Checkouts", "checkoutGoal", "shopping_basket");
        EndCard(item);
    }
    for (const RestockerSO* restocker : IDManager::Instance()->m_Restockers) {
        RestockerItem& item = StartCard(parent, "Restocker", restocker->ID, restocker->RestockerName, "inventory_2",
                                        Palette::kOrange, &RestockerItem::m_RestockerName);
        item.m_RestockerSetup = restocker;
        item.m_LocalizedStorageObjectiveText = AddLine(item.Owner(), "Storage", "storageGoal", "meeting_room");
        item.m_LocalizedRackObjectiveText = AddLine(item.Owner(), "Racks", "rackGoal", "table_rows");
        EndCard(item);
    }
}

} // namespace tb
