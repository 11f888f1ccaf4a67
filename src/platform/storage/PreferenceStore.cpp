/*
 * Keeps preferences in memory and writes them to one JSON file on request. The constructor loads
 * the file, the setters and deletions only change the map and mark it as changed, and `Save`
 * writes the whole map through `ReplaceFile`. Nothing reaches the disk until `Save` is called. A
 * storage failure is logged here rather than passed on to the game.
 */
#include "platform/storage/PreferenceStore.h"

#include "platform/core/Log.h"
#include "platform/storage/JsonText.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace tb {
namespace {

using Json = nlohmann::ordered_json;

// Compares as doubles, which hold the limits of both int and float exactly. 3000000000 is an
// integer in the file but does not fit an int, so `ValueOf` gives nothing for it.
template <class T> bool Fits(const Json& number) {
    const auto value = number.get<double>();
    return value >= double(std::numeric_limits<T>::lowest()) && value <= double(std::numeric_limits<T>::max());
}

// A float is always printed with a point or an exponent, which tells it from an integer.
std::optional<PreferenceStore::Value> ValueOf(const Json& json) {
    if (json.is_string())
        return json.get<std::string>();
    if (json.is_number_integer() && Fits<int>(json))
        return json.get<int>();
    if (json.is_number_float() && Fits<float>(json))
        return json.get<float>();
    return std::nullopt;
}

Json JsonOf(const PreferenceStore::Value& value) {
    // A plain conversion to double would print 0.1f with its rounding error.
    if (const float* number = std::get_if<float>(&value))
        return JsonText::Number(*number);
    return std::visit([](const auto& plain) { return Json(plain); }, value);
}

} // namespace

PreferenceStore::PreferenceStore(IFileSystem& files, std::filesystem::path file)
    : m_Files(files), m_File(std::move(file)) {
    // When reading or setting aside fails, the store stays usable with no values, and the getters
    // return their fallbacks.
    try {
        Load();
    } catch (const StorageError& error) {
        Log::Warning("Using the default preferences: {}", error.what());
    }
}

std::optional<PreferenceStore::Values> PreferenceStore::Parse(std::string_view text) {
    const std::optional<Json> document = JsonText::ParseObject(text);
    if (!document)
        return std::nullopt;
    Values values;
    // One bad value costs only its own key; the text as a whole is refused only when it is no JSON
    // object.
    for (const auto& [key, json] : document->items()) {
        if (std::optional<Value> value = ValueOf(json))
            values[key] = std::move(*value);
        else
            Log::Warning("Skipping the damaged preference \"{}\"", key);
    }
    return values;
}

void PreferenceStore::Load() {
    const std::optional<std::string> text = m_Files.Read(m_File);
    if (!text)
        return;
    if (std::optional<Values> values = Parse(*text)) {
        m_Values = std::move(*values);
        return;
    }
    // Moving the damaged file away keeps its text from being overwritten by the next `Save`.
    const std::string aside = m_File.string() + ".damaged";
    Log::Warning("The preferences are damaged; setting them aside as {}", aside);
    m_Files.Rename(m_File, aside);
}

void PreferenceStore::Set(const std::string& key, Value value) {
    const Value* held = m_Values.Find(key);
    // The kind counts too: the float 1 over the int 1 is a change. Setting an equal value causes
    // no write.
    if (held && *held == value)
        return;
    m_Values[key] = std::move(value);
    m_Changed = true;
}

// `|=` keeps an earlier unsaved change marked when this key was not there.
void PreferenceStore::DeleteKey(const std::string& key) { m_Changed |= m_Values.Remove(key); }

void PreferenceStore::DeleteAll() {
    m_Changed |= !m_Values.empty();
    m_Values.clear();
}

bool PreferenceStore::Save() {
    if (!m_Changed)
        return true;
    // Starts as an object so that an empty store prints as {}. A default value would print as
    // null, which `Parse` refuses.
    Json document = Json::object();
    for (const auto& [key, value] : m_Values)
        document[key] = JsonOf(value);
    try {
        ReplaceFile(m_Files, m_File, JsonText::Print(document, 2));
        // Reached only when `ReplaceFile` did not throw; otherwise the mark stays, the result is
        // false and the next call writes again.
        m_Changed = false;
    } catch (const StorageError& error) {
        Log::Warning("The preferences were not saved: {}", error.what());
    }
    return !m_Changed;
}

} // namespace tb
