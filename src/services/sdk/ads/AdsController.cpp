/*
 * Decides whether an ad may show now and passes the showing on: app-open ads to `AdMobAutoBidAds`,
 * the other formats to `MaxAds`. The run-local `State` holds both integrations and the earliest
 * time for the next interstitial and app-open ad. The checks read those times and the show
 * functions move them forward. Before `StartIntegrations` the pointers are null, so requests end
 * in the caller's close or not-ready action, or do nothing.
 */
#include "services/sdk/ads/AdsController.h"

#include "platform/core/Callbacks.h"
#include "platform/scene/Template.h"
#include "platform/services/RemoteValue.h"
#include "platform/services/Services.h"
#include "services/sdk/ads/AdMobAutoBidAds.h"
#include "services/sdk/ads/IAdBreakable.h"
#include "services/sdk/ads/MaxAds.h"
#include "services/sdk/bridge/BridgedProperties.h"
#include "services/sdk/config/AdsConfigs.h"
#include "services/sdk/threads/HostBridge.h"
#include "services/sdk/utils/LogUtils.h"

namespace tb::VeltroSDK::AdsController {
namespace {

using std::chrono::seconds;

constexpr seconds kOpenAdsPauseAfterInterstitial{10};
constexpr seconds kOpenAdsCooldown{30};

// Both times start at the minimum, so neither holds back the first ad.
struct State {
    // The earliest moments at which the next may show.
    Time::WallTime _interstitialShowTime = Time::WallTime::min();
    Time::WallTime _openAdsShowTime = Time::WallTime::min();
    std::unique_ptr<AdMobAutoBidAds> _admobAutoBidAds;
    std::unique_ptr<VeltroSDK::MaxAds> _maxAds;
};

State& Current() { return RunLocal<State>(); }
bool HasInterstitial() { return MaxAds() && MaxAds()->IsLoadedInterstitial(); }

// Gives null without a config or when the resource does not load; the interstitial then shows
// without a notice.
Ref<IAdBreakable> AdBreak() {
    const BaseAdsConfig* config = BaseAdsConfig::Instance();
    const Template notice = config ? Resources::Load(config->adBreakResource) : Template();
    return notice ? notice.Sample<IAdBreakable>() : nullptr;
}

void _ShowInterstitial(Action onClose, const std::string& placement, bool isShowBreakAds) {
    if (!HasInterstitial())
        return RunIfSet(onClose);
    // Runs after the notice, if there is one, so the cooldowns count from the show and not from
    // the request. The 10 second pause keeps a return to the foreground soon after an interstitial
    // from adding an app-open ad.
    const auto show = [onClose, placement] {
        Current()._interstitialShowTime = Time::WallClock() + seconds(InterstitialCooldownAttribute::Value());
        Current()._openAdsShowTime = Time::WallClock() + kOpenAdsPauseAfterInterstitial;
        MaxAds()->ShowInterstitial(onClose, placement);
    };
    const Ref<IAdBreakable> notice = isShowBreakAds ? AdBreak() : nullptr;
    notice ? notice->ShowAdBreak(show) : show();
}

} // namespace

void StartIntegrations() {
    State& state = Current();
    // `_maxAds` doubles as the mark that the layer has started, so a second call cannot connect
    // the handlers twice.
    if (state._maxAds)
        return;
    state._admobAutoBidAds = std::make_unique<AdMobAutoBidAds>();
    state._maxAds = std::make_unique<VeltroSDK::MaxAds>();

    HostBridge::Current().OnAppStateChanged.Connect(state._admobAutoBidAds.get(), [](AppState appState) {
        if (appState == AppState::Foreground)
            ShowOpenAds("App state change", {});
    });
    state._admobAutoBidAds->Initialize({});
    // The banner waits for this callback because a request made before the start has finished is
    // dropped.
    state._maxAds->Initialize([] {
        LogUtils::Log("MaxAds Initialized");
        ShowBanner();
    });
}

VeltroSDK::MaxAds* MaxAds() { return Current()._maxAds.get(); }

bool IsCanShowInterstitial() {
    // The level must be above the minimum, not equal to it: with a minimum of 5, interstitials
    // begin at level 6.
    return Time::WallClock() > Current()._interstitialShowTime &&
           MinimumLevelShowInterstitialAttribute::Value() < CurrentLevelAttribute::Value();
}

bool IsCanShowOpenAds() {
    // A missing key or a text that is no boolean counts as false, so app-open ads stay off until
    // the configuration turns them on.
    return Time::WallClock() > Current()._openAdsShowTime &&
           RemoteValue::AsBool(Services::RemoteConfig().Value("open_ads").value_or("")).value_or(false);
}

void ShowInterstitial(Action onClose, const std::string& placement, bool isShowBreakAds) {
    IsCanShowInterstitial() ? _ShowInterstitial(onClose, placement, isShowBreakAds) : RunIfSet(onClose);
}

void ShowRewardedVideo(Action onReward, Action onNotReady, Action onClose, const std::string& placement) {
    if (MaxAds() && MaxAds()->IsLoadedRewardedVideo())
        return MaxAds()->ShowRewardedVideo(onReward, onNotReady, onClose, placement);
    if (!HasInterstitial())
        return RunIfSet(onNotReady);
    const auto rewardAndClose = [onReward, onClose] {
        RunIfSet(onReward);
        RunIfSet(onClose);
    };
    // Calls the inner function and so skips the cooldown and level checks, yet still starts a new
    // cooldown. A placement "shop" is passed on as "rw_shop", which tells these shows from
    // ordinary interstitials.
    _ShowInterstitial(rewardAndClose, "rw_" + placement, false);
}

void ShowBanner() {
    if (MaxAds())
        MaxAds()->ShowBanner();
}

void HideBanner() {
    if (MaxAds())
        MaxAds()->HideBanner();
}

void ShowOpenAds(const std::string& placement, Action onClose) {
    State& state = Current();
    if (!state._admobAutoBidAds || !IsCanShowOpenAds())
        return;
    // The 30 seconds count from this request, even if the integration must load an ad first.
    state._openAdsShowTime = Time::WallClock() + kOpenAdsCooldown;
    state._admobAutoBidAds->ShowOpenAds(placement, std::move(onClose));
}

} // namespace tb::VeltroSDK::AdsController
