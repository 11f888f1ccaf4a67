/*
 * Lists the ad formats and gives each its analytics text, sent as `ad_format`; `None` and values
 * outside the enum become "none".
 */
#pragma once

namespace tb::VeltroSDK {

enum class AdType { None, Banner, Interstitial, Rewarded, OpenAds };

namespace AdTypeExtension {
constexpr const char* ToLogString(AdType type) {
    switch (type) {
    case AdType::Banner: return "banner";
    case AdType::Interstitial: return "interstitial";
    case AdType::Rewarded: return "reward";
    case AdType::OpenAds: return "open_ads";
    default: return "none";
    }
}
} // namespace AdTypeExtension

} // namespace tb::VeltroSDK
