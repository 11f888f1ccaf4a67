/*
 * Creates the object that maps enum values to localized texts, with one list for each enum, filled
 * from that enum's array of key names.
 */
#include "content/business/LocalizedNames.h"

#include "presentation/localization/EnumNames.h"
#include "presentation/localization/LocalizationManager.h"

namespace tb {
namespace {

// The position of a key becomes the enum value, so each array must follow the order of its enum,
// counted from 0 without gaps.
template <class Value, class Entry>
void Fill(std::vector<Entry>& entries, const std::string& table, std::span<const char* const> keys) {
    for (std::size_t i = 0; i < keys.size(); ++i)
        entries.push_back({Value(i), {table, keys[i]}});
}

} // namespace

void BuildLocalizedNames() {
    auto& names = Object::Create("Localized Names").Add<LocalizationManager>();
    Fill<DisplayType>(names.m_DisplayTypeLocalizations, "DisplayTypes", kDisplayTypeNames);
    Fill<CustomerSpeechType>(names.m_CustomerSpeeches, "Speech", kCustomerSpeechNames);
    Fill<InteractionWarningType>(names.m_InteractionWarnings, "Warnings", kInteractionWarningNames);
    Fill<PlayerPaymentType>(names.m_PlayerPayments, "Computer", kPaymentTypeNames);
}

} // namespace tb
