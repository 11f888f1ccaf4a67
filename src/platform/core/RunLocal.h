#pragma once

#include <functional>
#include <optional>

namespace tb {

/// Runs when the engine shuts down, last registered first.
void AtEndOfRun(std::function<void()> action);
void EndRun();

/// The one `T` of this run of the game: made on first use and destroyed with the engine. Static state lives here, so
/// that a second run in the same process (a test's relaunch) starts as a new process would. Main thread only.
template <class T> T& RunLocal() {
    static std::optional<T> value;
    if (!value) {
        value.emplace();
        AtEndOfRun([] { value.reset(); });
    }
    return *value;
}

} // namespace tb
