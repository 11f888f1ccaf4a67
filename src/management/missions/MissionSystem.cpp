/*
 * Leads the player through four objectives in a fixed order: checkouts, licences, a shelf, store
 * sections. LookForNewObjective picks the first one not met, and its Start method shows the panel
 * and connects one handler to the signal that moves the count. The handler passes the new count to
 * CheckIfObjectiveCompleted, and once the goal is reached it disconnects and the panel stays up
 * for a moment. Then OnObjectiveCompleted hides the panel and the search starts over. Progress is
 * read from the save and the licence manager, not stored here, so the search can be run again from
 * any state.
 */
#include "management/missions/MissionSystem.h"

#include "customers/checkout/CheckoutManager.h"
#include "foundation/save/SaveManager.h"
#include "management/licenses/ProductLicenseManager.h"
#include "platform/ui/Text.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "world/displays/DisplayManager.h"
#include "world/sections/SectionManager.h"

#include <fmt/core.h>

namespace tb {
namespace {

int Checkouts() { return SaveManager::Instance()->Progression->CompletedCheckoutCount; }
int Licenses() { return ProductLicenseManager::Instance()->UnlockedLicenseCount(); }
int Sections() { return SaveManager::Instance()->Progression->StoreUpgradeLevel; }

void Show(const MissionSystem::Objective& objective, int current) {
    objective.Canvas->SetActive(true);
    objective.Counter->SetText(fmt::format("{}/{}", current, objective.Goal));
}

} // namespace

bool MissionSystem::CompletedCheckoutObjective() const { return Checkouts() >= m_CheckoutObjective.Goal; }
bool MissionSystem::CompletedLicenseObjective() const { return Licenses() >= m_LicenseObjective.Goal; }
bool MissionSystem::CompletedSectionObjective() const { return Sections() >= m_SecitonObjective.Goal; }
// Unlike the other three, this reads a saved flag instead of comparing a count with the goal, so
// it stays met once OnShelfObjectiveCompleted has set it.
bool MissionSystem::CompletedShelfObjective() const {
    return SaveManager::Instance()->Onboarding->CompletedShelfObjective;
}

void MissionSystem::Start() {
    OnboardingManager::Instance()->onOnboardingCompleted.Connect(this, &MissionSystem::LookForNewObjective);
    // Needed besides the signal for a game in which onboarding is already complete when this
    // object starts. If it is not, the call returns at once and the signal does the work later.
    LookForNewObjective();
}

void MissionSystem::LookForNewObjective() {
    if (!OnboardingManager::Instance()->Completed())
        return;
    // The order of these tests is the order of the objectives. One that was met early, such as
    // licences bought during the checkout objective, is skipped without showing its panel.
    if (!CompletedCheckoutObjective())
        StartCheckoutObjective();
    else if (!CompletedLicenseObjective())
        StartLicenseObjective();
    else if (!CompletedShelfObjective())
        StartShelfObjective();
    else if (!CompletedSectionObjective())
        StartSectionObjective();
    else
        Owner().SetActive(false);
}

void MissionSystem::StartCheckoutObjective() {
    Show(m_CheckoutObjective, Checkouts());
    CheckoutManager::Instance()->onCheckoutCompleted.Connect(this, &MissionSystem::OnCheckoutCompleted);
}

void MissionSystem::StartLicenseObjective() {
    Show(m_LicenseObjective, Licenses());
    ProductLicenseManager::Instance()->onLicensePurchased.Connect(this, &MissionSystem::OnLicensePurchased);
}

void MissionSystem::StartShelfObjective() {
    // The count starts at 0 because there is no running total to read: the next display purchase
    // meets the objective.
    Show(m_ShelfObjective, 0);
    DisplayManager::Instance()->onPurchasedDisplay.Connect(this, &MissionSystem::OnShelfObjectiveCompleted);
}

void MissionSystem::StartSectionObjective() {
    Show(m_SecitonObjective, Sections());
    SectionManager::Instance()->onSectionPurchased.Connect(this, &MissionSystem::OnSectionPurchased);
}

void MissionSystem::OnCheckoutCompleted() {
    if (CheckIfObjectiveCompleted(m_CheckoutObjective, Checkouts()))
        CheckoutManager::Instance()->onCheckoutCompleted.Disconnect(this);
}

void MissionSystem::OnLicensePurchased() {
    if (CheckIfObjectiveCompleted(m_LicenseObjective, Licenses()))
        ProductLicenseManager::Instance()->onLicensePurchased.Disconnect(this);
}

void MissionSystem::OnShelfObjectiveCompleted() {
    DisplayManager::Instance()->onPurchasedDisplay.Disconnect(this);
    // The flag must be set before the panel's delay runs out, because LookForNewObjective reads it
    // then and would otherwise start the shelf objective again.
    SaveManager::Instance()->Onboarding->CompletedShelfObjective = true;
    CheckIfObjectiveCompleted(m_ShelfObjective, 1);
}

void MissionSystem::OnSectionPurchased() {
    if (CheckIfObjectiveCompleted(m_SecitonObjective, Sections()))
        SectionManager::Instance()->onSectionPurchased.Disconnect(this);
}

// With a goal of 5, a count of 4 shows "4/5" and returns false, so the handler stays connected. A
// count of 5 shows "5/5", recolours the counter, schedules the next search and returns true, which
// tells the caller to disconnect.
bool MissionSystem::CheckIfObjectiveCompleted(const Objective& objective, int current) {
    Show(objective, current);
    if (current < objective.Goal)
        return false;
    objective.Counter->SetColor(m_CompletedObjectiveTextColor);
    AfterReal(m_CompletedObjectiveLifetime, [this, panel = objective.Canvas] { OnObjectiveCompleted(*panel); });
    return true;
}

void MissionSystem::OnObjectiveCompleted(Object& panel) {
    panel.SetActive(false);
    LookForNewObjective();
}

} // namespace tb
