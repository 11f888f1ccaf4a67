#pragma once

#include <functional>

namespace tb::VeltroSDK {

/// A notice that comes before an interstitial.
class IAdBreakable {
public:
    virtual ~IAdBreakable() = default;

    virtual void ShowAdBreak(std::function<void()> onShowAds) = 0;
};

} // namespace tb::VeltroSDK
