#pragma once

/// The frame loop's side of the clocks.
namespace tb::Time {

void Reset();
void BeginFrame(float realSeconds);

} // namespace tb::Time
