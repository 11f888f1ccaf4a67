#include "services/ads/Interstitials.h"

#include "foundation/startup/GameController.h"
#include "services/ads/AdmobAds.h"
#include "services/ads/SegmentController.h"

namespace tb::Interstitials {

void ShowThen(const std::string& placement, const Referable* owner, std::function<void()> then) {
    const auto close = [life = owner->Life(), then = std::move(then)] {
        if (life.IsAlive() && then)
            then();
    };
    const Ref<GameController> game = GameController::Instance();
    if (game && game->segmentController->GetCurrentSegment().adsData.config.interstitials.isShowInterOnCloseAllPopup)
        game->admobAds->ShowInterstitial(false, placement, close);
    else
        close();
}

} // namespace tb::Interstitials
