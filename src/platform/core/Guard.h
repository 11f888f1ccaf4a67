#pragma once

#include <stdexcept>

namespace tb {

/// A failure that the game cannot play on from, such as a malformed asset. Its text is the line that the user sees.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Logs the exception being handled as a fault, or keeps it for `ThrowPendingFatalError` if it is fatal.
void ReportCaughtException() noexcept;
void ThrowPendingFatalError();

/// Runs a piece of game code so that an exception in it costs one log line, not the frame. False if it threw.
template <class Action> bool Guard(Action&& action) noexcept {
    try {
        action();
        return true;
    } catch (...) {
        ReportCaughtException();
        return false;
    }
}

} // namespace tb
