#pragma once

#include "platform/services/IOnlineServices.h"
#include "services/sdk/threads/SharedEvent.h"

#include <any>
#include <set>

/// The SDK's level events. Modules add the parameters and the event names; nothing is sent without one.
namespace tb::VeltroSDK::Core::Analytics::AnalyticsController {

using EventNames = std::set<std::string>;
using InputData = OrderedMap<std::string, std::any>;
using LevelEvent = SharedEvent<AnalyticsParameters&, EventNames&, const InputData&>;

LevelEvent& OnLevelStartInitialize();
LevelEvent& OnLevelEndInitialize();

/// Joins the attribution module to both events, and has its first-open report made.
void InitializeLogEventQuillpoint();
void LogLevelStart();
void LogLevelEnd(bool isSuccess);

} // namespace tb::VeltroSDK::Core::Analytics::AnalyticsController
