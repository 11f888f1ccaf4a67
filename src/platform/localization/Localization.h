#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/Signal.h"
#include "platform/localization/LocalizationEntry.h"

#include <vector>

namespace tb {

/// A folder of assets/strings. Its name is the entry "name" of its table "Locale".
struct Locale {
    std::string code; // "en"
    std::string name; // "English"
};

/// A table entry and what fills its gaps: "{0}" takes an argument; "{name}" takes a variable of its own, else a global
/// one. A gap with nothing to fill it stays as it is, and "{{" and "}}" are braces.
struct LocalizedString {
    LocalizationEntry entry;
    std::vector<std::string> arguments = {};
    OrderedMap<std::string, std::string> variables = {};

    /// In the selected language. A missing key logs an error, and gives the default language's text or else the key.
    std::string Resolve() const;
    bool operator==(const LocalizedString&) const = default;
};

/// The string tables, assets/strings/<locale>/<Table>.json: flat objects from key to text.
namespace Localization {

/// Reads and checks every table. Any other operation does so too if it comes first.
void Load();

std::string Get(const LocalizationEntry& entry, std::vector<std::string> arguments = {});
/// In the selected language.
bool Has(const LocalizationEntry& entry);

/// The default language first, then the others by code.
const std::vector<Locale>& AvailableLocales();
const Locale& SelectedLocale();
int SelectedIndex();
/// False, with nothing changed, when there is no such language.
bool SelectLocale(int index);
bool SelectLocale(std::string_view code);
/// Only on a real change.
Signal<>& OnLocaleChanged();

void SetGlobal(const std::string& name, std::string value);
Signal<>& OnGlobalChanged();

} // namespace Localization
} // namespace tb
