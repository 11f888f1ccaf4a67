/*
 * Shows a section for sale and carries out its purchase. The base class holds all the rules and
 * reaches the catalogue, the count of bought sections, the series and the purchase signal through
 * four virtual methods, which are all that the sales floor and the storage room do differently.
 * Setup looks up the section and connects the signals that keep the card current, so it has to
 * come before anything else.
 */
#include "management/growth/SectionItems.h"

#include "management/money/MoneyManager.h"
#include "management/money/ShowMoney.h"
#include "management/store/StoreLevelManager.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Button.h"
#include "world/catalogue/IDManager.h"
#include "world/sections/SectionManager.h"
#include "world/sections/StorageSectionManager.h"

namespace tb {

int SectionItem::ID() const { return m_Section->ID; }

void SectionItem::Setup(int sectionID) {
    m_Section = Find(sectionID);
    m_SectionName->SetArguments({std::to_string(ID() + 1)});
    ShowMoney(m_CostText, m_Section->Cost);
    if (m_RentText)
        ShowMoney(m_RentText, m_Section->DailyRentAddition);
    m_RequiredLevelLocalizedText->SetArguments({std::to_string(m_Section->RequiredStoreLevel)});
    m_RequiredSectionLocalizedText->SetArguments({std::to_string(m_Section->RequiredSectionID + 1)});
    // A required id of 0 means that no earlier section is needed, so the requirement is hidden.
    m_RequiredSectionText->Owner().SetActive(m_Section->RequiredSectionID > 0);
    CheckRequirements();

    StoreLevelManager::Instance()->onLevelChanged.Connect(this, &SectionItem::OnStoreLevelChanged);
    // Buying another section can meet this card's requirement, so the colours are refreshed too. A
    // change of money affects only the button.
    OnPurchased().Connect(this, &SectionItem::CheckRequirements);
    MoneyManager::Instance()->onMoneyTransition.Connect(this, &SectionItem::UpdatePurchaseButton);
}

bool SectionItem::m_ReachedRequiredStoreLevel() const {
    return StoreLevelManager::Instance()->CurrentLevel() >= m_Section->RequiredStoreLevel;
}

// Compares a count with an id, which works because the ids run from 1 in buying order: with 3
// sections bought, a required id of 3 is met and 4 is not.
bool SectionItem::m_ReachedRequiredSection() const { return PurchasedCount() >= m_Section->RequiredSectionID; }

bool SectionItem::CanPurchase() const {
    return MoneyManager::Instance()->HasMoney(m_Section->Cost) && m_ReachedRequiredStoreLevel() &&
           m_ReachedRequiredSection();
}

void SectionItem::CheckRequirements() {
    const auto colorOf = [this](bool reached) {
        return reached ? m_ReachedRequiredStoreLevelColor : m_NotReachedRequiredStoreLevelColor;
    };
    m_RequiredLevelText->SetColor(colorOf(m_ReachedRequiredStoreLevel()));
    m_RequiredSectionText->SetColor(colorOf(m_ReachedRequiredSection()));
    UpdatePurchaseButton();
}

void SectionItem::UpdatePurchaseButton() { m_PurchaseButton->SetInteractable(CanPurchase()); }

void SectionItem::OnStoreLevelChanged(bool increase) {
    // Only a rise refreshes the card. Purchase checks the level again in any case.
    if (increase)
        CheckRequirements();
}

void SectionItem::Purchase() {
    if (!CanPurchase())
        return;
    // Disconnected before the sale goes through, so that the card no longer reacts to a level
    // change or to its own purchase.
    StoreLevelManager::Instance()->onLevelChanged.Disconnect(this);
    OnPurchased().Disconnect(this);
    MoneyManager::Instance()->MoneyTransition(-m_Section->Cost, MoneyManager::TransitionType::UPGRADE_COSTS);
    // The series is not told which section was paid for, so cards must be bought in order. The
    // required section is what enforces that.
    Series().UpgradeStore();
}

const AreaSO* GrowthSectionItem::Find(int sectionID) const { return IDManager::Instance()->SectionSO(sectionID); }
int GrowthSectionItem::PurchasedCount() const { return SectionManager::Instance()->m_StoreUpgradeLevel(); }
SectionSeries& GrowthSectionItem::Series() const { return *SectionManager::Instance(); }
Signal<int>& GrowthSectionItem::OnPurchased() const { return SectionManager::Instance()->onSectionPurchased; }

const AreaSO* StorageSectionItem::Find(int sectionID) const { return IDManager::Instance()->StorageSO(sectionID); }
int StorageSectionItem::PurchasedCount() const { return StorageSectionManager::Instance()->m_StorageUpgradeLevel(); }
SectionSeries& StorageSectionItem::Series() const { return *StorageSectionManager::Instance(); }
Signal<int>& StorageSectionItem::OnPurchased() const {
    return StorageSectionManager::Instance()->onStorageSectionPurchased;
}

} // namespace tb
