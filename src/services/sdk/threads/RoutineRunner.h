#pragma once

#include "platform/motion/Routine.h"

namespace tb::VeltroSDK {

/// Runs routines for code that has no scene object, and feeds the `HostBridge`.
namespace RoutineRunner {

void Initialize();
/// At once if it exists already.
void WhenInitialized(std::function<void()> action);

/// The routine is dropped before `Initialize`, and off the main thread.
RoutineHandle StartRoutine(Routine routine);
inline void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }

} // namespace RoutineRunner

namespace RoutineUtils {

/// On game time.
Routine DelayAction(std::function<void()> action, float delay);
RoutineHandle StartDelayAction(std::function<void()> action, float delay);
using RoutineRunner::StartRoutine;
using RoutineRunner::StopRoutine;

} // namespace RoutineUtils
} // namespace tb::VeltroSDK
