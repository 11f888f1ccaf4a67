#pragma once

#include "foundation/framework/constants/AdsPlacement.h"
#include "platform/core/Ref.h"

#include <string>

namespace tb::Interstitials {

/// A popup closes, or the player leaves the counter.
inline constexpr const char* kCloseBox = AdsPlacement::Interstitials::CLOSE_BOX;
/// The player leaves the computer or the settings panel.
inline constexpr const char* kQuitPopup = AdsPlacement::Interstitials::STAY_ON_QUIT_POPUP_CAMPAIN;

/// Asks for an interstitial if the segment's rule allows one; `then` runs when it is over, or at once without one.
/// It does not run if its owner is gone by then.
void ShowThen(const std::string& placement, const Referable* owner, std::function<void()> then);

} // namespace tb::Interstitials
