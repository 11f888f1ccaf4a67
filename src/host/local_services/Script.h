#pragma once

#include "platform/services/ServiceSettings.h"
#include "platform/streams/Task.h"

/// How the local providers answer: in a later frame, after the settings' delay, failing as often as they say.
namespace tb::Script {

inline constexpr const char* kFailure = "The settings made this step fail";

void Answer(ServiceStep step, std::function<void(bool works)> answer);
Task<> Attempt(ServiceStep step);
/// Also fails when the device is offline, or when the settings do not fill that kind.
void AnswerLoad(AdKind kind, std::function<void(bool filled)> answer);
/// For a step that cannot be delayed: uses up one attempt now.
bool Works(ServiceStep step);

} // namespace tb::Script
