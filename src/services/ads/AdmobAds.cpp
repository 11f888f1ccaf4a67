#include "services/ads/AdmobAds.h"

namespace tb {

bool AdmobAds::ShowInterstitial(bool, const std::string&, Action actionIniterClose, Action, const std::string&, bool) {
    if (actionIniterClose)
        actionIniterClose();
    return true;
}

bool AdmobAds::ShowVideoReward(Action, Action actionNotLoadedVideo, Action, const std::string&) {
    if (actionNotLoadedVideo)
        actionNotLoadedVideo();
    return false;
}

} // namespace tb
