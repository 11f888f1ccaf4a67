/*
 * Describes class members so that code can read, write, print and parse them without knowing their
 * types. Field, StaticField and Property each reduce a member to a reader and a writer, and Make
 * wraps that pair into the four functions of a MemberInfo. Values travel as std::any through `get`
 * and `set`, and as text through `print` and `parse`.
 */
#pragma once

#include "platform/core/Numbers.h"
#include "platform/core/Parse.h"

#include <any>
#include <functional>
#include <vector>

namespace tb {

/// A member of `T` that tools can reach by its name.
template <class T> struct MemberInfo {
    enum class Kind { Public, Private, Property };

    std::string name;
    Kind kind;
    std::function<std::any(const T&)> get;
    std::function<void(T&, const std::any&)> set; // throws for a value of another type
    std::function<std::string(const T&)> print;
    std::function<void(T&, const std::string&)> parse; // throws when the text does not fit

    template <class V> static MemberInfo Field(std::string name, V T::* field, Kind kind = Kind::Public) {
        return Make<V>(std::move(name), kind, std::mem_fn(field),
                       [field](T& object, V value) { object.*field = value; });
    }

    // The functions keep a reference to `field` and ignore the object, so the variable must
    // outlive the table.
    template <class V> static MemberInfo StaticField(std::string name, V& field, Kind kind = Kind::Public) {
        return Make<V>(
            std::move(name), kind, [&field](const T&) { return field; }, [&field](T&, V value) { field = value; });
    }

    template <class V> static MemberInfo Property(std::string name, V (T::*getter)() const, void (T::*setter)(V)) {
        return Make<V>(std::move(name), Kind::Property, std::mem_fn(getter), std::mem_fn(setter));
    }

private:
    // The initializers must follow the order in which the members are declared. Both writing
    // functions convert the value before they call `write`, so a failed conversion leaves the
    // object as it was.
    template <class V> static MemberInfo Make(std::string name, Kind kind, auto read, auto write) {
        return {std::move(name),
                kind,
                [read](const T& object) { return std::any(read(object)); },
                [write](T& object, const std::any& value) { write(object, std::any_cast<V>(value)); },
                [read](const T& object) { return TextOf(read(object)); },
                [write](T& object, const std::string& text) { write(object, ValueOf<V>(text)); }};
    }

    template <class V> static std::string TextOf(const V& value) {
        if constexpr (std::is_convertible_v<V, std::string>)
            return value;
        else if constexpr (requires { value.ToString(); })
            return value.ToString();
        else
            return ToText(value);
    }

    // `bool` is arithmetic too, so it has to be tested first to be read as a word. The last branch
    // wraps the text as a std::string: it succeeds for a string member and throws
    // std::bad_any_cast for other types, yet still compiles for them.
    template <class V> static V ValueOf(const std::string& text) {
        if constexpr (std::same_as<V, bool>)
            return ParseBool(text);
        else if constexpr (std::is_arithmetic_v<V>)
            return ParseOrThrow<V>(text);
        else if constexpr (requires { V::Parse(text); })
            return V::Parse(text);
        else
            return std::any_cast<V>(std::any(text));
    }

    static bool ParseBool(std::string text) {
        // `tolower` is undefined for negative values, hence the cast. "TRUE" passes, but " true"
        // with its blank does not.
        for (char& letter : text)
            letter = char(std::tolower(static_cast<unsigned char>(letter)));
        if (text != "true" && text != "false")
            throw std::invalid_argument("\"" + text + "\" is neither true nor false");
        return text == "true";
    }
};

/// A class that lists its members, in the order of their declaration.
template <class T>
concept HasFieldTable = requires {
    { T::Members() } -> std::convertible_to<std::vector<MemberInfo<T>>>;
};

} // namespace tb
