#pragma once

/// The SDK's three start-up phases, in their order. An entry that fails throws, and ends only its own phase.
namespace tb::VeltroSDK::Initialize_RuntimeCode {

void AfterAssembliesLoaded();
void BeforeSceneLoad();
void AfterSceneLoad();

} // namespace tb::VeltroSDK::Initialize_RuntimeCode
