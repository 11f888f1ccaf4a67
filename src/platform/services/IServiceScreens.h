#pragma once

#include "platform/services/IMobileAds.h"
#include "platform/services/ServiceSettings.h"

namespace tb {

/// What a vendor's SDK would draw by itself. The local providers borrow it from the game's content.
class IServiceScreens {
public:
    using Action = std::function<void()>;

    virtual ~IServiceScreens() = default;

    virtual void ShowAd(AdKind kind, Action onClick, Action onClose) = 0;
    /// For a rewarded ad; at 0 the reward is earned.
    virtual void ShowSecondsLeft(int seconds) = 0;
    virtual void HideAd() = 0;

    /// Keeps the game's screens clear of it. A width of 0 is the whole screen's.
    virtual void ShowBanner(AdKind kind, float width, Action onClick) = 0;
    virtual void HideBanner(AdKind kind) = 0;

    virtual NativeAdContent NativeAd() = 0;
    /// It closes with the answer.
    virtual void ShowConsentForm(std::function<void(bool agreed)> onAnswer) = 0;
};

} // namespace tb
