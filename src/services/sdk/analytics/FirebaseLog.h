#pragma once

#include "platform/motion/Routine.h"
#include "services/sdk/analytics/AnalyticsController.h"

/// The SDK's attribution module.
namespace tb::VeltroSDK::Quillpoint::FirebaseLog {

using Core::Analytics::AnalyticsController::EventNames;
using Core::Analytics::AnalyticsController::InputData;

inline constexpr int MaximumRetry = 5;
inline constexpr const char* FirstOpenKey = "QP_first_open";

bool IsFirstOpen();
/// True uses up one of the retries; false ends them.
void SetIsFirstOpen(bool isFirstOpen);

void OnLevelStartInitialize(AnalyticsParameters& parameters, EventNames& eventNames, const InputData& data);
void OnLevelEndInitialize(AnalyticsParameters& parameters, EventNames& eventNames, const InputData& inputData);

/// Reports a first open to the attribution host, if the settings name one.
Routine AttributionLog();

} // namespace tb::VeltroSDK::Quillpoint::FirebaseLog
