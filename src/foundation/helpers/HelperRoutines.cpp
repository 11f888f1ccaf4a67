/*
 * Runs callbacks after a delay, on a condition or repeatedly, as coroutines that wait before the
 * first call. They take their callbacks by value, because a reference could dangle once the
 * routine is suspended.
 */
#include "foundation/helpers/HelperRoutines.h"

namespace tb::Helper {

Routine StartAction(Action action, float time) {
    co_await Seconds(time);
    action();
}

Routine StartActionRealTime(Action action, float time) {
    co_await RealSeconds(time);
    action();
}

Routine StartAction(Action action, Condition condition) {
    co_await Until(std::move(condition));
    action();
}

Routine StartThread(Action action, Condition conditionStop, Action actionStop, float time) {
    co_await RealSeconds(time);
    // Tested after each wait, so a condition that already holds lets only `actionStop` run.
    while (!conditionStop()) {
        action();
        co_await RealSeconds(time);
    }
    if (actionStop)
        actionStop();
}

Routine StartThread(Action action, float timeToStop, Action actionStop) {
    constexpr float kStep = 0.02f;
    co_await Seconds(kStep);
    // `elapsed` adds up nominal steps, not measured time. A `timeToStop` of 2 gives about 49
    // calls, and 1 or less gives none.
    for (float elapsed = kStep; elapsed < timeToStop - 1; elapsed += kStep) {
        action();
        co_await Seconds(kStep);
    }
    if (actionStop)
        actionStop();
}

std::string StartAction(const Action&) { throw std::logic_error("The method or operation is not implemented."); }

} // namespace tb::Helper
