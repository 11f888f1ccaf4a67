#pragma once

#include "platform/motion/Routine.h"

#include <string>

/// Timers as routines. Start one on the component that it is to live and die with.
namespace tb::Helper {

using Action = std::function<void()>;
using Condition = std::function<bool()>;

/// After `time` seconds of game time.
Routine StartAction(Action action, float time);
Routine StartActionRealTime(Action action, float time);
Routine StartAction(Action action, Condition condition);
/// Runs `action` every `time` seconds of real time until the condition holds. `actionStop` may be empty.
Routine StartThread(Action action, Condition conditionStop, Action actionStop, float time);
/// Runs `action` every 0.02 s of game time until one second short of `timeToStop`.
Routine StartThread(Action action, float timeToStop, Action actionStop);

inline void StartActionNotUseCorutines(const Action&, float) {}
/// Always throws.
std::string StartAction(const Action& action);

} // namespace tb::Helper
