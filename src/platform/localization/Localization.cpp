/*
 * Loads the string tables of every locale into one library, then answers lookups from it. A lookup
 * finds the pattern in the selected locale, falls back to the default one, and fills the gaps from
 * arguments, variables and globals. Locales are known by index: the list of locales and the list
 * of tables run in parallel, and index 0 is the default. Changes of locale or global value are
 * stored first and signalled after, so a listener that resolves text again sees the new state.
 */
#include "platform/localization/Localization.h"

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/RunLocal.h"

#include <charconv>
#include <unordered_map>

namespace tb {
namespace {

constexpr std::string_view kDefaultLocale = "en";

using Table = std::unordered_map<std::string, std::string>;
using Tables = std::unordered_map<std::string, Table>;

/// Puts `fill(name)` in place of each "{name}" for which it has a value. Nothing when a brace is unmatched.
template <class Fill> std::optional<std::string> FillGaps(std::string_view pattern, Fill fill) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest[0] != '{' && rest[0] != '}') {
            text += rest[0];
        } else if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Steps over the first brace of the pair, and the loop's own increment over the
            // second, so "{{" yields one "{".
            text += pattern[at++];
        } else {
            // For "{name}" `close` is 5: the gap is the four characters between, and `at` moves to
            // the closing brace, which the loop then passes. A lone "}", a gap without an end, or
            // a "{" inside a gap gives nothing. Inserted values are not scanned again, so braces
            // in them stay as they are.
            const std::size_t close = rest.find_first_of("{}", 1);
            if (rest[0] == '}' || close == rest.npos || rest[close] == '{')
                return {};
            const std::string* value = fill(rest.substr(1, close - 1));
            text += value ? std::string_view(*value) : rest.substr(0, close + 1);
            at += close;
        }
    }
    return text;
}

Tables ReadTables(const std::string& code) {
    Tables tables;
    for (const std::filesystem::path file : Assets::List("strings/" + code)) {
        if (file.extension() != ".json")
            continue;
        Table& table = tables[file.stem()];
        for (const auto& [key, node] : Assets::Load("strings/" + code + "/" + file.string()).Members()) {
            table[key] = node.String();
            // A dry run that fills nothing. Whether braces match does not depend on the values, so
            // this check also covers `Resolve`, which takes the result without testing it.
            if (!FillGaps(table[key], [](std::string_view) -> const std::string* { return nullptr; }))
                node.Fail("has an unmatched brace");
        }
    }
    return tables;
}

struct Library {
    Library() {
        std::vector<std::string> codes = Assets::List("strings");
        // The default is taken out and put back at the front, so that it has index 0, on which the
        // initial selection and the fallback in `Resolve` rely.
        std::erase(codes, kDefaultLocale);
        codes.emplace(codes.begin(), kDefaultLocale);
        for (const std::string& code : codes) {
            locales.push_back({code, Assets::Load("strings/" + code + "/Locale.json")["name"].String()});
            tables.push_back(ReadTables(code));
        }
    }

    const std::string* Find(int locale, const LocalizationEntry& entry) const {
        const auto table = tables[locale].find(entry.TableCollection);
        if (table == tables[locale].end())
            return nullptr;
        const auto text = table->second.find(entry.TableEntry);
        return text == table->second.end() ? nullptr : &text->second;
    }

    std::vector<Locale> locales;
    std::vector<Tables> tables; // of each locale
    int selected = 0;
    OrderedMap<std::string, std::string> globals;
    Signal<> onLocaleChanged;
    Signal<> onGlobalChanged;
};

Library& Current() { return RunLocal<Library>(); }

const std::string* ValueOf(const LocalizedString& string, std::string_view gap) {
    std::size_t index = 0;
    // A gap that starts with a digit is an index into the arguments, and null when past their end.
    // A number too large to parse is looked up as a name, like any other gap.
    if (std::from_chars(gap.data(), gap.data() + gap.size(), index).ec == std::errc())
        return index < string.arguments.size() ? &string.arguments[index] : nullptr;
    const std::string name(gap);
    return string.variables.Contains(name) ? string.variables.Find(name) : Current().globals.Find(name);
}

} // namespace

std::string LocalizedString::Resolve() const {
    const Library& library = Current();
    const std::string* pattern = library.Find(library.selected, entry);
    if (!pattern) {
        Log::Error("strings/{}/{}.json has no entry \"{}\"", library.locales[library.selected].code,
                   entry.TableCollection, entry.TableEntry);
        pattern = library.Find(0, entry);
    }
    if (!pattern)
        return entry.TableEntry;
    return FillGaps(*pattern, [this](std::string_view gap) { return ValueOf(*this, gap); }).value();
}

namespace Localization {

void Load() { Current(); }

std::string Get(const LocalizationEntry& entry, std::vector<std::string> arguments) {
    return LocalizedString{entry, std::move(arguments)}.Resolve();
}

bool Has(const LocalizationEntry& entry) { return Current().Find(SelectedIndex(), entry) != nullptr; }

const std::vector<Locale>& AvailableLocales() { return Current().locales; }

const Locale& SelectedLocale() { return AvailableLocales()[SelectedIndex()]; }

int SelectedIndex() { return Current().selected; }

bool SelectLocale(int index) {
    if (index < 0 || index >= int(AvailableLocales().size()))
        return false;
    // The new index is in place before the signal, and choosing the current locale again raises
    // nothing.
    if (std::exchange(Current().selected, index) != index)
        OnLocaleChanged().Raise();
    return true;
}

bool SelectLocale(std::string_view code) {
    const std::vector<Locale>& locales = AvailableLocales();
    // An unknown code gives the end position, say 3 for three locales, which the overload by index
    // rejects as out of range.
    return SelectLocale(int(std::ranges::find(locales, code, &Locale::code) - locales.begin()));
}

Signal<>& OnLocaleChanged() { return Current().onLocaleChanged; }

void SetGlobal(const std::string& name, std::string value) {
    OrderedMap<std::string, std::string>& globals = Current().globals;
    if (globals.Contains(name) && globals.At(name) == value)
        return;
    globals[name] = std::move(value);
    OnGlobalChanged().Raise();
}

Signal<>& OnGlobalChanged() { return Current().onGlobalChanged; }

} // namespace Localization
} // namespace tb
