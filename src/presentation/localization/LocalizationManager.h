/*
 * Maps catalogue ids to text in the current language, and enumeration values to their localization
 * entries. The two halves differ in upkeep: UpdateLocalization refills the name maps, while the
 * entry lists are public data that it leaves alone.
 */
#pragma once

#include "platform/localization/LocalizationEntry.h"
#include "platform/scene/SceneSingleton.h"
#include "presentation/warnings/WarningTypes.h"

#include <unordered_map>

namespace tb {

// Declared without its enumerators, an enum class is still a complete type of int size, so the
// structs below can hold it by value.
enum class DisplayType;
enum class PlayerPaymentType;

// The members share their types' names, hence the tb:: qualification.
struct DisplayTypeEntry {
    tb::DisplayType DisplayType;
    tb::LocalizationEntry LocalizationEntry;
};

struct CustomerSpeechEntry {
    CustomerSpeechType SpeechType;
    tb::LocalizationEntry LocalizationEntry;
};

struct InteractionWarningEntry {
    InteractionWarningType WarningType;
    tb::LocalizationEntry LocalizationEntry;
};

struct PlayerPaymentTypeEntry {
    PlayerPaymentType PaymentType;
    tb::LocalizationEntry LocalizationEntry;
};

/// The catalogue's names in the selected language, and the table entries of the game's enumerations.
class LocalizationManager final : public SceneSingleton<LocalizationManager> {
public:
    // LocalizedEntry returns pointers into these four lists, so growing or clearing one leaves
    // earlier results dangling.
    std::vector<DisplayTypeEntry> m_DisplayTypeLocalizations;
    std::vector<CustomerSpeechEntry> m_CustomerSpeeches;
    std::vector<InteractionWarningEntry> m_InteractionWarnings;
    std::vector<PlayerPaymentTypeEntry> m_PlayerPayments;

    // Empty for an id without a name.
    std::string LocalizedProductName(int productID) const;
    std::string LocalizedFurnitureName(int furnitureID) const;
    std::string LocalizedProductLicenceName(int licenceID) const;
    std::string LocalizedSectionName(int sectionID) const;
    std::string LocalizedLoanName(int loanID) const;

    // Null, with an error logged, for a value without an entry.
    const LocalizationEntry* LocalizedEntry(DisplayType displayType) const;
    const LocalizationEntry* LocalizedEntry(CustomerSpeechType speechType) const;
    const LocalizationEntry* LocalizedEntry(InteractionWarningType warningType) const;
    const LocalizationEntry* LocalizedEntry(PlayerPaymentType paymentType) const;

    // Names are returned as copies, so text fetched before this call keeps the old language until
    // it is asked for again.
    void UpdateLocalization();

private:
    using Names = std::unordered_map<int, std::string>;

    void OnCreate() override;

    Names m_LocalizedProductNames;
    Names m_LocalizedFurnitureNames;
    Names m_LocalizedProductLicenceNames;
    Names m_LocalizedSectionNames;
    Names m_LocalizedLoanNames;
};

} // namespace tb
