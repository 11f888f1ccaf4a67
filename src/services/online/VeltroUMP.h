#pragma once

#include "platform/streams/Task.h"

/// The consent step of every start. It decides only when the game may go on.
namespace tb::VeltroUMP {

inline constexpr const char* ON_OFF_CMP = "on_off_cmp_config";
inline constexpr const char* IS_CHOOSE_CMP = "is_choose_cmp";

/// A form has been completed on this install.
bool IsChooseCMP();
void SetIsChooseCMP(bool chosen);
bool RequirePrivacyOptionsForm();

/// Reports exactly once: false when the SDK reported an error, else true, whatever the player chose. Being offline, or
/// 3 seconds without the remote configuration, counts as consent. Needs the `GameController`.
void ShowConsentForm(std::function<void(bool)> onConsentValidated);
void OnConsentInfoUpdated(const Task<>& update);
void ShowPrivacyOptionsForm(std::function<void()> actionError);

} // namespace tb::VeltroUMP
