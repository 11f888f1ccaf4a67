/*
 * Fills the shop tabs with a card for each section not yet bought and drops a card when its
 * section is sold. The sales floor lists its sections at once. The storage room is first sold as a
 * whole, and its sections are listed only after that, either at the start from the save or right
 * after the purchase.
 */
#include "management/growth/SectionTabs.h"

#include "foundation/save/SaveManager.h"
#include "management/money/MoneyManager.h"
#include "management/money/ShowMoney.h"
#include "platform/ui/Button.h"
#include "world/catalogue/IDManager.h"
#include "world/sections/SectionManager.h"
#include "world/sections/StorageDoor.h"
#include "world/sections/StorageSectionManager.h"

namespace tb {

void SectionTab::ListSections(int purchased, int total, Signal<int>& onPurchased) {
    // With 2 of 5 bought, this adds cards for 3, 4 and 5. With all bought it adds none, and the
    // text for that case appears.
    for (int id = purchased + 1; id <= total; ++id)
        m_SectionItems.Add().Setup(id);
    CheckSecitonsCount();
    onPurchased.Connect(this, &SectionTab::OnPurchasedSection);
}

void SectionTab::OnPurchasedSection(int id) {
    m_SectionItems.Remove(m_SectionItems.Find([id](const SectionItem& card) { return card.ID() == id; }));
    CheckSecitonsCount();
}

void GrowthTab::Start() {
    SectionManager& sections = *SectionManager::Instance();
    ListSections(sections.m_StoreUpgradeLevel(), int(IDManager::Instance()->Sections().size()),
                 sections.onSectionPurchased);
}

// Returns a reference into the save data, so assigning to it in Purchase changes the save's own
// flag.
bool& StorageTab::m_PurcasedStorage() const { return SaveManager::Instance()->Storage->Purchased; }

void StorageTab::Start() {
    ShowMoney(m_CostText, m_Cost);
    UpdateUI();
    UpdatePurchaseButton();
    if (m_PurcasedStorage())
        CheckStorageSections();
    else
        MoneyManager::Instance()->onMoneyTransition.Connect(this, &StorageTab::UpdatePurchaseButton);
}

void StorageTab::UpdateUI() {
    m_LockedUI->SetActive(!m_PurcasedStorage());
    m_UnlockedUI->SetActive(m_PurcasedStorage());
}

void StorageTab::UpdatePurchaseButton() {
    m_PurchaseButton->SetInteractable(MoneyManager::Instance()->HasMoney(m_Cost));
}

void StorageTab::CheckStorageSections() {
    StorageSectionManager& sections = *StorageSectionManager::Instance();
    ListSections(sections.m_StorageUpgradeLevel(), int(IDManager::Instance()->StorageSections().size()),
                 sections.onStorageSectionPurchased);
}

void StorageTab::Purchase() {
    MoneyManager& money = *MoneyManager::Instance();
    // The flag also keeps a second call from charging again and listing the sections twice.
    if (m_PurcasedStorage() || !money.HasMoney(m_Cost))
        return;
    money.MoneyTransition(-m_Cost, MoneyManager::TransitionType::UPGRADE_COSTS);
    // Set before UpdateUI, which reads it to choose between the locked and unlocked views.
    m_PurcasedStorage() = true;
    m_Door->Open();
    CheckStorageSections();
    UpdateUI();
    money.onMoneyTransition.Disconnect(this);
    // Raised last, so listeners find the flag set and the tab already switched over.
    StorageSectionManager::Instance()->onStoragePurchased.Raise();
}

} // namespace tb
