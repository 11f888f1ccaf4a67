#pragma once

#include "platform/core/Log.h"

#include <algorithm>
#include <limits>

namespace tb {

/// Brings a saved count or level into its range, and logs it when the save was damaged.
inline void ClampSaved(const char* name, int& value, int lowest, int highest = std::numeric_limits<int>::max()) {
    const int clamped = std::clamp(value, lowest, highest);
    if (clamped != value)
        Log::Warning("The saved {} {} is out of range; using {}", name, value, clamped);
    value = clamped;
}

} // namespace tb
