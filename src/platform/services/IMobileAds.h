#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/core/Signal.h"
#include "platform/drawing/Sprite.h"
#include "platform/streams/Task.h"

namespace tb {

class Object;

enum class AppState { Background, Foreground };
enum class AdOrientation { Portrait, Landscape };

struct AdRequest {
    OrderedMap<std::string, std::string> extras;
};

struct AdValue {
    std::int64_t micros = 0;
    std::string currency;

    double Amount() const { return double(micros) / 1e6; }
};

struct AdReward {
    std::string type;
    double amount = 0;
};

/// An app-open ad or a rewarded interstitial. It shows once, and the SDK keeps it alive until it has closed.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;

    Signal<> onPresented, onFailedToPresent, onImpressionRecorded, onClosed;
    Signal<const AdValue&> onPaid;

    virtual bool CanShow() const = 0;
    virtual std::string Response() const = 0;
    virtual void Show(std::function<void(const AdReward&)> onReward = {}) = 0;
};

/// It stands at the bottom of the screen. A load is ignored while another is in flight.
class IBannerView {
public:
    virtual ~IBannerView() = default;

    Signal<> onLoaded, onLoadFailed;
    Signal<const AdValue&> onPaid;

    virtual void Load(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Takes it off the screen for good, and ends its notices.
    virtual void Destroy() = 0;
};

struct NativeAdContent {
    std::string headline, body, callToAction, advertiser, store, price;
    Sprite icon, adChoices;
    std::vector<Sprite> images;
};

/// An ad that the game draws itself.
class INativeAd {
public:
    enum class Role { Icon, Headline, Advertiser, Store, Price, Body, AdChoices, CallToAction, Image };

    virtual ~INativeAd() = default;

    Signal<const AdValue&> onPaid;

    virtual const NativeAdContent& Content() const = 0;
    /// Tells the SDK which object shows what, so that it can count the impression.
    virtual void Register(Role role, Ref<Object> object) = 0;
};

struct MobileAdsStatus {
    bool ready = false;
    std::string description;
};

/// The mobile-ads SDK. A load that fails ends its task with the reason.
class IMobileAds {
public:
    using FullScreenLoad = Task<std::shared_ptr<IFullScreenAd>>;

    virtual ~IMobileAds() = default;

    Signal<AppState> onAppStateChanged;

    virtual Task<MobileAdsStatus> Initialize() = 0;
    /// While a load is in flight, another shares its answer.
    virtual FullScreenLoad LoadAppOpenAd(const std::string& unit, AdOrientation orientation) = 0;
    virtual FullScreenLoad LoadRewardedInterstitial(const std::string& unit) = 0;
    virtual Task<std::shared_ptr<INativeAd>> LoadNativeAd(const std::string& unit) = 0;
    /// Anchored and adaptive: as wide as the screen.
    virtual std::shared_ptr<IBannerView> CreateBanner(const std::string& unit) = 0;
};

} // namespace tb
