/*
 * Turns objects into log text and JSON. DebugPrint picks a title, asks GetInnerData for the fields
 * in the type's table, and passes that block through Color when a color is given. ToJson and
 * FromJson are a separate path that leaves the table alone and relies on the type's own JSON
 * functions.
 */
#pragma once

#include "foundation/framework/sheets/FieldTable.h"
#include "platform/core/Color.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Component.h"

#include <nlohmann/json_fwd.hpp>

/// Prints objects to the log.
namespace tb::DebugTool {

inline std::string Color(std::string_view message, tb::Color color) {
    // Clamping keeps a channel within two hex digits, and the cast truncates: 0.5 becomes 127, or
    // 7F.
    const auto byte = [](float channel) { return int(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), message);
}

inline void ClearLog() {}

/// A line for each field.
template <HasFieldTable T> std::string GetInnerData(const T& value) {
    using Kind = MemberInfo<T>::Kind;
    std::string dump;
    if constexpr (std::derived_from<T, Component>)
        dump = value.Owner().Name().empty() ? "" : "\n";
    for (const MemberInfo<T>& member : T::Members()) {
        const char* access = member.kind == Kind::Public ? "Public" : "Private";
        if (member.kind != Kind::Property)
            dump += fmt::format("{} {}: {}\n", access, member.name, member.print(value));
    }
    return dump;
}

template <HasFieldTable T> void DebugPrint(const T& value, std::optional<tb::Color> color = {}) {
    std::string title = TypeName(typeid(T));
    if constexpr (requires { value.ToString(); })
        title = value.ToString();
    Log::Info("{}\n{}", title, color ? Color(GetInnerData(value), *color) : GetInnerData(value));
}

// For classes with `to_json` and `from_json`. The caller includes the JSON library.
template <class T, class Json = nlohmann::json> std::string ToJson(const T& value, bool pretty = false) {
    // `Json` is a template parameter so that the forward-declared type need be complete only where
    // a caller instantiates this.
    return Json(value).dump(pretty ? 2 : -1);
}
// The unnamed object serves only to deduce `T`; malformed text throws.
template <class T, class Json = nlohmann::json> T FromJson(const T&, std::string_view text) {
    return Json::parse(text).template get<T>();
}

} // namespace tb::DebugTool
