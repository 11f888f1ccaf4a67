#pragma once

namespace tb {

/// Enters the game's properties that the SDK's bridge may name.
void DeclareGameProperties();
/// Runs the SDK's first two phases, and the third when the first scene has loaded. A phase that fails is logged, and
/// the game goes on.
void StartSdkLayer();

} // namespace tb
