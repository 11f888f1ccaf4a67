/*
 * Runs a follow-up action after an interstitial, or directly when the rules are missing or switch
 * it off.
 */
#include "services/ads/Interstitials.h"

#include "foundation/startup/GameController.h"
#include "services/ads/AdmobAds.h"
#include "services/ads/SegmentController.h"

namespace tb::Interstitials {

void ShowThen(const std::string& placement, const Referable* owner, std::function<void()> then) {
    // Holds the owner's life, not the owner, so the check works after it is gone. `owner` itself
    // must not be null.
    const auto close = [life = owner->Life(), then = std::move(then)] {
        if (life.IsAlive() && then)
            then();
    };
    const auto* rules = SegmentController::InterstitialRules();
    if (rules && rules->isShowInterOnCloseAllPopup)
        GameController::Instance()->admobAds->ShowInterstitial(false, placement, close);
    else
        close();
}

} // namespace tb::Interstitials
