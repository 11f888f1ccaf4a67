#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// Where the game asks for full-screen ads. Any action may be empty.
class AdmobAds final : public Component {
public:
    using Action = std::function<void()>;

    /// `actionIniterClose` runs once when the request is over, whether or not an ad was shown. Always true.
    bool ShowInterstitial(bool isShowImmediatly, const std::string& actionWatchLog, Action actionIniterClose,
                          Action actionIniterShow = {}, const std::string& level = {}, bool isInGame = true);
    /// With no video ready, `actionNotLoadedVideo` runs at once and the result is false.
    bool ShowVideoReward(Action actionReward, Action actionNotLoadedVideo, Action actionClose,
                         const std::string& actionType);
};

} // namespace tb
