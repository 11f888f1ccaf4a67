/*
 * Converts C++ values to JSON and back by choosing a branch for each type at compile time and
 * recursing through records, optionals, lists and maps. ToText runs Write and then Print; FromText
 * runs Parse and then Read into a fresh value. Read works in place, so an exception partway leaves
 * the fields before it already changed.
 */
#pragma once

#include "platform/core/Time.h"
#include "platform/reflection/Fields.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

/// JSON for records that declare `TB_FIELDS`, and for numbers, enumerations, texts, instants, optionals, lists and maps
/// by text. Keys that match no field are ignored, and a field that is not named keeps its value. Reading throws on a
/// value of the wrong type.
namespace tb::JsonRecord {

using Json = nlohmann::ordered_json;

/// What a member whose value is null does to its field.
enum class Nulls { Skip, Assign };

/// Throws when the text is malformed, or nested deeper than any record.
Json Parse(std::string_view text);
std::string Print(const Json& value, bool pretty);

namespace Detail {

template <class T>
concept Record = requires { T::kFieldNames; };
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
// A vector of pairs meets this as well, so the List branch has to stay ahead of the Map branch in
// both Write and Read.
template <class T>
concept Map = requires(T map) { map.begin()->second; };
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

std::string TakeName(std::string_view& names);
void Expect(bool holds, const char* wanted, const Json& found);
Json WriteFloat(float value);
Json WriteInstant(Time::WallTime instant);
Time::WallTime ReadInstant(const Json& json);

// Pairs names with fields purely by position. The fold over the comma operator runs from left to
// right, so the nth name taken belongs to the nth field; kFieldNames and Fields() must therefore
// list them in the same order.
template <class T, class Visit> void EachField(T& record, Visit visit) {
    std::string_view names = T::kFieldNames;
    std::apply([&](auto&... fields) { (visit(TakeName(names), fields), ...); }, record.Fields());
}

// The library's own conversion would wrap silently, so the range is checked first, in the
// signedness in which the number is stored. For an 8-bit unsigned field, 300 and -1 are both
// refused, and so is 1.0, which is stored as a float.
template <class T> T ReadInteger(const Json& json) {
    const bool fits = json.is_number_unsigned()
                          ? std::in_range<T>(json.get<std::uint64_t>())
                          : json.is_number_integer() && std::in_range<T>(json.get<std::int64_t>());
    Expect(fits, "an integer in range", json);
    return json.get<T>();
}

} // namespace Detail

/// Fields that hold nothing are left out; instants are written in UTC.
template <class T> Json Write(const T& value) {
    if constexpr (Detail::Record<T>) {
        Json object = Json::object();
        Detail::EachField(value, [&](const std::string& name, const auto& field) {
            // An empty optional comes back as null and gets no key. A record whose fields are all
            // empty is still written, as {}.
            if (Json member = Write(field); !member.is_null())
                object[name] = std::move(member);
        });
        return object;
    } else if constexpr (Detail::Optional<T>) {
        return value ? Write(*value) : Json();
    } else if constexpr (Detail::List<T>) {
        Json list = Json::array();
        // Unlike record members, empty items are kept as null, so the other items hold their
        // positions.
        for (const auto& item : value)
            list.push_back(Write(item));
        return list;
    } else if constexpr (Detail::Map<T>) {
        Json object = Json::object();
        for (const auto& [key, item] : value)
            object[key] = Write(item);
        return object;
    } else if constexpr (std::same_as<T, Time::WallTime>) {
        return Detail::WriteInstant(value);
    } else if constexpr (std::same_as<T, float>) {
        return Detail::WriteFloat(value);
    } else {
        // Enumerations end up here too and are written as their numbers, the form that Read
        // expects.
        return value;
    }
}

template <class T> void Read(const Json& json, T& value, Nulls nulls = Nulls::Skip) {
    // Handled ahead of the type branches, so null is never a type error. With Skip, a null member
    // acts like a missing one; with Assign, it empties an optional and sets a number to 0.
    if (json.is_null()) {
        if (nulls == Nulls::Assign)
            value = T();
    } else if constexpr (Detail::Record<T>) {
        Detail::Expect(json.is_object(), "an object", json);
        Detail::EachField(value, [&](const std::string& name, auto& field) {
            if (const auto member = json.find(name); member != json.end())
                Read(*member, field, nulls);
        });
    } else if constexpr (Detail::Optional<T>) {
        // emplace discards the old content, so a record inside an optional starts from its
        // defaults instead of being merged with what was there.
        Read(json, value.emplace(), nulls);
    } else if constexpr (Detail::List<T>) {
        Detail::Expect(json.is_array(), "a list", json);
        // A list is replaced as a whole. A null item still takes its place, as a default value.
        value.clear();
        for (const Json& item : json)
            Read(item, value.emplace_back(), nulls);
    } else if constexpr (Detail::Map<T>) {
        Detail::Expect(json.is_object(), "an object", json);
        // A map is merged: keys in the JSON are added or updated, and entries it does not mention
        // stay.
        for (const auto& member : json.items())
            Read(member.value(), value[member.key()], nulls);
    } else if constexpr (std::same_as<T, Time::WallTime>) {
        value = Detail::ReadInstant(json);
    } else if constexpr (std::is_enum_v<T>) {
        value = T(Detail::ReadInteger<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_integral_v<T> && !std::same_as<T, bool>) {
        value = Detail::ReadInteger<T>(json);
    } else {
        // bool is kept out of the integer branch and comes here, where get throws for anything but
        // true or false.
        value = json.get<T>();
    }
}

template <class T> T FromText(std::string_view text, Nulls nulls = Nulls::Skip) {
    // Fields that the text does not mention keep the defaults set here.
    T value{};
    Read(Parse(text), value, nulls);
    return value;
}

template <class T> std::string ToText(const T& value, bool pretty = false) { return Print(Write(value), pretty); }

} // namespace tb::JsonRecord
