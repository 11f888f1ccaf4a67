#pragma once

#include "platform/core/Ref.h"

#include <string>

namespace tb::Interstitials {

/// A popup closes, or the player leaves the counter.
inline constexpr const char* kCloseBox = "close_box";
/// The player leaves the computer or the settings panel.
inline constexpr const char* kQuitPopup = "stay_on_quit_popup_campain";

/// Asks for an interstitial if the segment's rule allows one; `then` runs when it is over, or at once without one.
/// It does not run if its owner is gone by then.
void ShowThen(const std::string& placement, const Referable* owner, std::function<void()> then);

} // namespace tb::Interstitials
