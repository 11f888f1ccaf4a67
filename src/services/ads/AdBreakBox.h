#pragma once

#include "platform/scene/Component.h"
#include "services/sdk/ads/IAdBreakable.h"

namespace tb {

/// The notice that stands for half a second of game time before an interstitial. It lets presses through.
class AdBreakBox final : public Component, public VeltroSDK::IAdBreakable {
public:
    /// It went with its scene while it was counting, so its action will never run.
    Signal<> onAbandoned;

    /// The scene's one notice, switched on; made from its resource on first use.
    static Ref<AdBreakBox> Setup();
    /// While it is counting, this starts it again and replaces the action.
    void Show(std::function<void()> action);
    void Close() { Owner().SetActive(false); }
    void ShowAdBreak(std::function<void()> onShowAds) override { Setup()->Show(std::move(onShowAds)); }

private:
    void Update() override;
    void OnDestroy() override;

    static inline Ref<AdBreakBox> instance;
    std::function<void()> actionShowAds;
    bool isCoolDownShowAds = false;
    float timer = 0;
};

} // namespace tb
