#pragma once

#include <chrono>
#include <functional>

/// The frame's clocks, in seconds. Game time follows the time scale; real time does not. Both survive a scene load.
namespace tb::Time {

inline constexpr float kPhysicsStep = 1.0f / 60;
/// A longer frame counts as this long, so that a stall does not fling things through walls.
inline constexpr float kLongestFrame = 0.1f;

float Delta();
float RealDelta();
double Now();
double RealNow();
long FrameCount();

float Scale();
void SetScale(float scale);

/// Holds game time at a standstill without touching the time scale, as a full-screen ad does. Calls nest.
void Suspend();
void Resume();
bool IsSuspended();

using WallTime = std::chrono::system_clock::time_point;

/// The date and time in UTC.
WallTime WallClock();
/// An empty function restores the system's clock.
void SetWallClock(std::function<WallTime()> clock);

} // namespace tb::Time
