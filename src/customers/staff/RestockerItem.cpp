/*
 * Fills in a restocker's hiring card and adds two goals to the level goal of StaffItem: the
 * storage room and a number of racks. Start hands the terms to Setup, then listens for changes to
 * both goals and shows where they stand. Each update goes through ShowGoal, which also refreshes
 * the hire button, and that button asks GoalsMet in turn.
 */
#include "customers/staff/RestockerItem.h"

#include "customers/staff/EmployeeManager.h"
#include "foundation/save/SaveManager.h"
#include "world/catalogue/StaffSO.h"
#include "world/racks/RackManager.h"
#include "world/sections/StorageSectionManager.h"

namespace tb {
namespace {

int RackCount() { return int(SaveManager::Instance()->Progression->RackDatas->size()); }
bool HasStorageRoom() { return SaveManager::Instance()->Storage->Purchased; }

} // namespace

void RestockerItem::Start() {
    const RestockerSO& restocker = *m_RestockerSetup;
    Setup({restocker.ID, restocker.DailyWage, restocker.HiringCost, restocker.RequiredStoreLevel}, *m_RestockerName,
          EmployeeManager::Instance()->IsRestockerHired(restocker.ID));
    StorageSectionManager::Instance()->onStoragePurchased.Connect(this, &RestockerItem::UpdateStorageObjective);
    RackManager::Instance()->OnRackCountChanged.Connect(this, &RestockerItem::UpdateRackObjective);
    // The signals report only later changes, so the present state is written once here.
    UpdateStorageObjective();
    UpdateRackObjective();
}

bool RestockerItem::PurchasedRack() const { return RackCount() >= m_RestockerSetup->RackGoalToUnlock; }

bool RestockerItem::GoalsMet() const { return HasStorageRoom() && PurchasedRack(); }

void RestockerItem::UpdateStorageObjective() {
    ShowGoal(*m_LocalizedStorageObjectiveText, HasStorageRoom() ? 1 : 0, 1);
}

// It listens on after the goal is met, because a rack can be packed away again.
void RestockerItem::UpdateRackObjective() {
    // With 1 rack and a goal of 2 the line reads "1/2" and counts as unmet.
    ShowGoal(*m_LocalizedRackObjectiveText, RackCount(), m_RestockerSetup->RackGoalToUnlock);
}

void RestockerItem::Hire() {
    // The card changes only if the manager accepts the hiring; a refusal leaves the hire button
    // showing.
    if (EmployeeManager::Instance()->HireRestocker(m_RestockerSetup->ID, m_RestockerSetup->HiringCost))
        SetHired(true);
}

void RestockerItem::Fire() {
    EmployeeManager::Instance()->FireRestocker(m_RestockerSetup->ID);
    SetHired(false);
}

} // namespace tb
