/*
 * Resolves catalogue names into text ahead of time and finds the table entries of enumeration
 * values on request. The names are read from maps by id, which are filled on creation and again
 * whenever the locale changes. Enumeration entries are not cached as text: a lookup searches the
 * matching list and hands back a pointer to the entry.
 */
#include "presentation/localization/LocalizationManager.h"

#include "foundation/records/BusinessRecords.h"
#include "management/licenses/ProductLicenseManager.h"
#include "platform/core/Log.h"
#include "platform/localization/Localization.h"
#include "presentation/localization/EnumNames.h"
#include "world/catalogue/IDManager.h"

namespace tb {
namespace {

// Overwrites by id without clearing the map first. An asset whose entry names no table is skipped,
// so an id that never had a name stays absent and NameOf answers with an empty string. If two
// assets share an id, the later one wins.
template <class Assets, class Names> void Refill(Names& names, const Assets& assets) {
    for (const auto& asset : assets) {
        if (!asset->LocalizedName.TableCollection.empty())
            names[asset->ID] = Localization::Get(asset->LocalizedName);
    }
}

template <class Names> std::string NameOf(const Names& names, int id) {
    const auto found = names.find(id);
    return found == names.end() ? std::string() : found->second;
}

// Compares the member that `key` points to, so one search serves all four entry types. The first
// match wins, and the result points into the caller's vector.
template <class Entry, class Value>
const LocalizationEntry* FindEntry(const std::vector<Entry>& entries, Value Entry::* key, Value value,
                                   std::string_view kind, std::span<const char* const> valueNames) {
    const auto found = std::ranges::find(entries, value, key);
    if (found != entries.end())
        return &found->LocalizationEntry;
    // A negative value becomes a huge index here, so the one bounds check covers both ends.
    // Display type 1 is logged as "FRIDGE", while 4 is past the four names and is logged as "4".
    const std::size_t index = std::size_t(value);
    const std::string name = index < valueNames.size() ? valueNames[index] : std::to_string(int(value));
    Log::Error("{} \"{}\" doesn't have speechKey matching.", kind, name);
    return nullptr;
}

} // namespace

void LocalizationManager::OnCreate() {
    Localization::OnLocaleChanged().Connect(this, &LocalizationManager::UpdateLocalization);
    UpdateLocalization();
}

// The catalogue and the licence manager must exist before this runs, and OnCreate already calls
// it.
void LocalizationManager::UpdateLocalization() {
    const Ref<IDManager> catalogue = IDManager::Instance();
    Refill(m_LocalizedProductNames, catalogue->Products());
    Refill(m_LocalizedFurnitureNames, catalogue->Furnitures());
    Refill(m_LocalizedProductLicenceNames, ProductLicenseManager::Instance()->Licenses());
    Refill(m_LocalizedSectionNames, catalogue->Sections());
    Refill(m_LocalizedLoanNames, catalogue->Loans());
}

std::string LocalizationManager::LocalizedProductName(int productID) const {
    return NameOf(m_LocalizedProductNames, productID);
}

std::string LocalizationManager::LocalizedFurnitureName(int furnitureID) const {
    return NameOf(m_LocalizedFurnitureNames, furnitureID);
}

std::string LocalizationManager::LocalizedProductLicenceName(int licenceID) const {
    return NameOf(m_LocalizedProductLicenceNames, licenceID);
}

std::string LocalizationManager::LocalizedSectionName(int sectionID) const {
    return NameOf(m_LocalizedSectionNames, sectionID);
}

std::string LocalizationManager::LocalizedLoanName(int loanID) const { return NameOf(m_LocalizedLoanNames, loanID); }

const LocalizationEntry* LocalizationManager::LocalizedEntry(DisplayType displayType) const {
    return FindEntry(m_DisplayTypeLocalizations, &DisplayTypeEntry::DisplayType, displayType, "Display type",
                     kDisplayTypeNames);
}

const LocalizationEntry* LocalizationManager::LocalizedEntry(CustomerSpeechType speechType) const {
    return FindEntry(m_CustomerSpeeches, &CustomerSpeechEntry::SpeechType, speechType, "Speech type",
                     kCustomerSpeechNames);
}

const LocalizationEntry* LocalizationManager::LocalizedEntry(InteractionWarningType warningType) const {
    return FindEntry(m_InteractionWarnings, &InteractionWarningEntry::WarningType, warningType,
                     "Interaction warning type", kInteractionWarningNames);
}

const LocalizationEntry* LocalizationManager::LocalizedEntry(PlayerPaymentType paymentType) const {
    return FindEntry(m_PlayerPayments, &PlayerPaymentTypeEntry::PaymentType, paymentType, "Player payment type",
                     kPaymentTypeNames);
}

} // namespace tb
