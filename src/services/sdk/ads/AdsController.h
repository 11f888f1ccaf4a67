#pragma once

#include <functional>
#include <string>

namespace tb::VeltroSDK {

class MaxAds;

/// The face of the SDK's own ads layer. This game shows its ads through `AdmobAds`, so the layer is never started, and
/// a missing integration counts as having nothing loaded.
namespace AdsController {

using Action = std::function<void()>;

/// The start-up entry. It leaves the layer dormant.
inline void Initialize() {}
/// Wakes the layer: starts both integrations, then shows a banner, and an app-open ad on each return to the game.
void StartIntegrations();
/// Null while the layer is dormant.
VeltroSDK::MaxAds* MaxAds();

bool IsCanShowInterstitial();
bool IsCanShowOpenAds();

void ShowInterstitial(Action onClose, const std::string& placement, bool isShowBreakAds);
/// Falls back on an interstitial, whatever its cooldown.
void ShowRewardedVideo(Action onReward, Action onNotReady, Action onClose, const std::string& placement);
void ShowBanner();
void HideBanner();
/// `onClose` does not run when no ad may be shown.
void ShowOpenAds(const std::string& placement, Action onClose);

} // namespace AdsController
} // namespace tb::VeltroSDK
