#pragma once

#include "foundation/framework/sheets/FieldTable.h"
#include "platform/core/Log.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/TypeName.h"

/// Comma-separated text as rows of named cells. Reading sets this thread's culture to "en-US".
namespace tb::CSVOnlineReader {

using Row = OrderedMap<std::string, std::string>;
using Rows = std::vector<Row>;

inline constexpr std::string_view TRIM_CHARS = "\"\r";

/// The download failed, or a row has more cells than the header.
class SheetError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A tab of a shared spreadsheet. It blocks until the download ends.
Rows ReadGSheet(const std::string& docId, int sheetId);
/// Knows quoted cells. Of two columns with one name, the first holds.
Rows ReadNew(std::string_view text);
/// Quotes mean nothing, a line with an empty first cell is skipped, and of two columns with one name the last holds.
/// A missing text is logged.
Rows Read(std::optional<std::string_view> text);

template <class Key, class Value> void SetOrAdd(OrderedMap<Key, Value>& map, const Key& key, Value value) {
    map[key] = std::move(value);
}

/// Fills the public fields that are named like a column. A cell that does not fit is logged and skipped.
template <HasFieldTable T> T& Populate(T& object, const Row& row) {
    Log::Info("{}", TypeName(typeid(T)));
    for (const MemberInfo<T>& member : T::Members()) {
        try {
            if (member.kind == MemberInfo<T>::Kind::Public && row.Contains(member.name))
                member.parse(object, row.At(member.name));
        } catch (const std::exception& error) {
            Log::Info("{}: {}", member.name, error.what());
        }
    }
    if (const std::string extra = row.ValueOr("extend_data", {}); !extra.empty())
        Log::Info("{}", extra);
    return object;
}

template <HasFieldTable T> T Create(const Row& row) {
    T object{};
    return Populate(object, row);
}

template <HasFieldTable T> std::optional<MemberInfo<T>> FindMember(std::string_view name, bool property) {
    for (const MemberInfo<T>& member : T::Members()) {
        if (member.name == name && (member.kind == MemberInfo<T>::Kind::Property) == property)
            return member;
    }
    return std::nullopt;
}

// An unknown name sets nothing and gives an empty value.
template <HasFieldTable T> void SetFieldValue(T& object, std::string_view name, const std::any& value) {
    if (const auto field = FindMember<T>(name, false))
        field->set(object, value);
}
template <HasFieldTable T> std::any GetFieldValue(const T& object, std::string_view name) {
    const auto field = FindMember<T>(name, false);
    return field ? field->get(object) : std::any();
}
template <HasFieldTable T> void SetPropertyValue(T& object, std::string_view name, const std::any& value) {
    if (const auto property = FindMember<T>(name, true))
        property->set(object, value);
}
template <HasFieldTable T> std::any GetPropertyValue(const T& object, std::string_view name) {
    const auto property = FindMember<T>(name, true);
    return property ? property->get(object) : std::any();
}

template <class T> void ApplyRowToObject(T&, const Row&) {}

} // namespace tb::CSVOnlineReader
