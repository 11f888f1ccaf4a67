#pragma once

#include "platform/core/Color.h"
#include "platform/core/Signal.h"

#include <string>

namespace tb {

struct AdImpression {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    double revenue = 0; // US dollars
};

/// The notices of one format of mediated ad.
struct MediatedAdEvents {
    Signal<const AdImpression&> onLoaded, onDisplayed, onClicked, onHidden, onReceivedReward, onRevenuePaid;
    /// The unit and an error code.
    Signal<const std::string&, int> onLoadFailed, onDisplayFailed;
};

/// An interstitial or a rewarded video. A load is ignored before the SDK has started, and while another is in flight.
class IMediatedAd : public MediatedAdEvents {
public:
    virtual ~IMediatedAd() = default;

    virtual void Load(const std::string& unit) = 0;
    virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(const std::string& unit, const std::string& placement) = 0;
};

/// It stands at the bottom centre of the screen.
class IMediatedBanner : public MediatedAdEvents {
public:
    struct Style {
        Color background = kClear;
        bool adaptive = false; // the extra parameter "adaptive_banner": as wide as the screen
        float width = 320;
    };

    virtual ~IMediatedBanner() = default;

    /// Hidden, and loading.
    virtual void Create(const std::string& unit, const Style& style) = 0;
    /// Loads again if the last load failed.
    virtual void Show(const std::string& unit) = 0;
    virtual void Hide(const std::string& unit) = 0;
};

/// The ad-mediation SDK.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    /// Whether it started.
    Signal<bool> onInitialized;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual bool IsTablet() const = 0;

    virtual IMediatedAd& Interstitial() = 0;
    virtual IMediatedAd& Rewarded() = 0;
    virtual IMediatedBanner& Banner() = 0;
};

} // namespace tb
