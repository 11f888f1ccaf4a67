#pragma once

#include <string>

namespace tb {

/// The key of a localized text.
struct LocalizationEntry {
    std::string TableCollection;
    std::string TableEntry;

    bool operator==(const LocalizationEntry&) const = default;
};

} // namespace tb
