#include "platform/localization/Localization.h"

#include "platform/assets/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Parse.h"
#include "platform/core/RunLocal.h"

#include <unordered_map>

namespace tb {
namespace {

constexpr const char* kDefaultLocale = "en";

using Table = std::unordered_map<std::string, std::string>;
using Tables = std::unordered_map<std::string, Table>;

Tables ReadTables(const std::string& code) {
    Tables tables;
    for (const std::filesystem::path file : Assets::List("strings/" + code)) {
        if (file.extension() != ".json")
            continue;
        for (const auto& [key, text] : Assets::Load("strings/" + code + "/" + file.string()).Members())
            tables[file.stem()][key] = text.String();
    }
    return tables;
}

struct Languages {
    Languages() {
        Add(kDefaultLocale);
        for (const std::string& code : Assets::List("strings")) {
            if (code != kDefaultLocale && code.find('.') == code.npos)
                Add(code);
        }
    }

    void Add(const std::string& code) {
        locales.push_back({code, Assets::Load("strings/" + code + "/Locale.json")["name"].String()});
        tables.push_back(ReadTables(code));
    }

    const std::string* Find(int locale, const LocalizationEntry& entry) const {
        const auto table = tables[locale].find(entry.TableCollection);
        if (table == tables[locale].end())
            return nullptr;
        const auto text = table->second.find(entry.TableEntry);
        return text == table->second.end() ? nullptr : &text->second;
    }

    std::vector<Locale> locales;
    std::vector<Tables> tables;
    int selected = 0;
    OrderedMap<std::string, std::string> globals;
    Signal<> onLocaleChanged;
    Signal<> onGlobalChanged;
};

Languages& State() { return RunLocal<Languages>(); }

const std::string& PatternOf(const LocalizationEntry& entry) {
    if (const std::string* text = State().Find(State().selected, entry))
        return *text;
    Log::Error("No text for \"{}\" in strings/{}/{}.json", entry.TableEntry, Localization::SelectedLocale().code,
               entry.TableCollection);
    const std::string* fallback = State().Find(0, entry);
    return fallback ? *fallback : entry.TableEntry;
}

const std::string* FillingOf(const LocalizedString& string, const std::string& gap) {
    if (const std::optional<std::size_t> index = Parse<std::size_t>(gap))
        return *index < string.arguments.size() ? &string.arguments[*index] : nullptr;
    const std::string* own = string.variables.Find(gap);
    return own ? own : State().globals.Find(gap);
}

} // namespace

std::string LocalizedString::Resolve() const {
    std::string text;
    for (std::string_view rest = PatternOf(entry); !rest.empty();) {
        const bool escaped = rest.starts_with("{{") || rest.starts_with("}}");
        const std::size_t close = rest[0] == '{' && !escaped ? rest.find('}') : rest.npos;
        const std::string* filling = close == rest.npos ? nullptr : FillingOf(*this, std::string(rest, 1, close - 1));
        text += filling ? std::string_view(*filling) : rest.substr(0, 1);
        rest.remove_prefix(filling ? close + 1 : escaped ? 2 : 1);
    }
    return text;
}

namespace Localization {

void Load() { State(); }

std::string Get(const LocalizationEntry& entry, std::vector<std::string> arguments) {
    return LocalizedString{entry, std::move(arguments)}.Resolve();
}

bool Has(const LocalizationEntry& entry) { return State().Find(State().selected, entry) != nullptr; }

const std::vector<Locale>& AvailableLocales() { return State().locales; }
const Locale& SelectedLocale() { return State().locales[State().selected]; }
int SelectedIndex() { return State().selected; }

bool SelectLocale(int index) {
    if (index < 0 || index >= std::ssize(State().locales))
        return false;
    if (std::exchange(State().selected, index) != index)
        State().onLocaleChanged.Raise();
    return true;
}

bool SelectLocale(std::string_view code) {
    const std::vector<Locale>& locales = State().locales;
    return SelectLocale(int(std::ranges::find(locales, code, &Locale::code) - locales.begin()));
}

Signal<>& OnLocaleChanged() { return State().onLocaleChanged; }

void SetGlobal(const std::string& name, std::string value) {
    if (const std::string* held = State().globals.Find(name); held && *held == value)
        return;
    State().globals[name] = std::move(value);
    State().onGlobalChanged.Raise();
}

Signal<>& OnGlobalChanged() { return State().onGlobalChanged; }

} // namespace Localization
} // namespace tb
