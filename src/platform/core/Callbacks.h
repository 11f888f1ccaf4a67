#pragma once

#include <functional>
#include <utility>

namespace tb {

inline void RunIfSet(const std::function<void()>& action) {
    if (action)
        action();
}

/// Empties it first, so that the action may store another in its place.
inline void RunAndClear(std::function<void()>& action) { RunIfSet(std::exchange(action, {})); }

} // namespace tb
