#pragma once

#include <string_view>

namespace tb {

/// A product goes only on a display of its own type.
enum class DisplayType { FREEZER, FRIDGE, CRATE, SHELF };

constexpr std::string_view NameOf(DisplayType type) {
    constexpr std::string_view kNames[] = {"FREEZER", "FRIDGE", "CRATE", "SHELF"};
    return kNames[int(type)];
}

} // namespace tb
