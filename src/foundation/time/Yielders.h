#pragma once

#include "platform/motion/Routine.h"

/// Shared waits. Await a copy: `co_await Wait(Yielders::Get(1))`.
namespace tb::Yielders {

/// Of game time.
const Wait& Get(float seconds);
const Wait& EndOfFrame();
/// Ends after the next physics step, so not while the time scale is 0.
const Wait& FixedUpdate();

} // namespace tb::Yielders
