/*
 * Keeps a single set of clocks that BeginFrame moves on and the getters read until the next call.
 * Suspension and the scale act on game time alone, and only from the next BeginFrame, because the
 * deltas are worked out there.
 */
#include "platform/core/Time.h"

#include "platform/core/TimeControl.h"

#include <algorithm>

namespace tb::Time {
namespace {

struct Clocks {
    float delta = 0;
    float realDelta = 0;
    double now = 0;
    double realNow = 0;
    long frame = 0;
    float scale = 1;
    int suspensions = 0;
};

Clocks g_Clocks;
std::function<WallTime()> g_WallClock;

} // namespace

void Reset() { g_Clocks = {}; }

void BeginFrame(float realSeconds) {
    // A frame of 0.25 s counts as 0.1 s and a negative one as 0, so real time never runs
    // backwards.
    g_Clocks.realDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    g_Clocks.delta = IsSuspended() ? 0 : g_Clocks.realDelta * g_Clocks.scale;
    g_Clocks.realNow += g_Clocks.realDelta;
    g_Clocks.now += g_Clocks.delta;
    ++g_Clocks.frame;
}

float Delta() { return g_Clocks.delta; }
float RealDelta() { return g_Clocks.realDelta; }
double Now() { return g_Clocks.now; }
double RealNow() { return g_Clocks.realNow; }
long FrameCount() { return g_Clocks.frame; }

float Scale() { return g_Clocks.scale; }
void SetScale(float scale) { g_Clocks.scale = std::max(scale, 0.0f); }

void Suspend() { ++g_Clocks.suspensions; }
// A Resume without a Suspend is dropped, so it cannot cancel a later Suspend.
void Resume() { g_Clocks.suspensions = std::max(g_Clocks.suspensions - 1, 0); }
bool IsSuspended() { return g_Clocks.suspensions > 0; }

WallTime WallClock() { return g_WallClock ? g_WallClock() : std::chrono::system_clock::now(); }
void SetWallClock(std::function<WallTime()> clock) { g_WallClock = std::move(clock); }

} // namespace tb::Time
