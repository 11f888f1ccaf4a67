#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tb {

/// How a thread writes numbers and dates. It never touches the process's locale, and starts as "en-US".
struct Culture {
    std::string_view name;
    char decimalSeparator;
    bool monthFirstWithAmPm; // "3/25/2025 1:05:00 PM" rather than "25/03/2025 13:05:00"

    static const Culture& Current();
    /// For this thread, by a name in any case. Throws for a culture that it does not know.
    static void SetCurrent(std::string_view name);

    /// With 17 significant digits, so that it reads back bit for bit.
    std::string ExactText(double value) const;
    std::optional<double> ParseDouble(std::string_view text) const;
};

} // namespace tb
