/*
 * Holds the banner, interstitial and rewarded-ad rules of one segment, grouped under config.
 * SegmentRecord replaces config with the remote record found under kKey, if there is one. The two
 * static functions read the segment in use, not an object of this type.
 */
#pragma once

#include "services/ads/segments/BaseDataSegemnt.h"

namespace tb {

/// The ad rules. This game reads only the first three fields of the interstitials'.
struct AdsSegmentData : SegmentRecord<AdsSegmentData> {
    static constexpr const char* Ads_Config = "ads_config";
    // SegmentRecord looks for this name, so each kind needs it whatever its own constant is
    // called.
    static constexpr const char* kKey = Ads_Config;

    // Has no field list of its own, so each derived struct names minimumLevel in its TB_FIELDS.
    struct AdsBase {
        int minimumLevel = 0;
    };

    struct BannerAds : AdsBase {
        TB_FIELDS(minimumLevel)
    };

    struct InterstitialsAds : AdsBase {
        int minimumInterval = 0; // seconds
        // Decides in Interstitials::ShowThen whether an ad is asked for; when false the follow-up
        // runs directly.
        bool isShowInterOnCloseAllPopup = false;
        bool showAfterDefeat = false, showAfterQuit = false, showOnAppResume = false, showBeforeLevel = false;
        bool isShowMiddle = false;
        int _minimumLevelShowMiddle = 0, minimumIntervalShowMiddle = 0;
        std::vector<float> percentConditionShowInterMiddle;

        TB_FIELDS(minimumLevel, minimumInterval, showAfterDefeat, showAfterQuit, showOnAppResume, showBeforeLevel,
                  isShowMiddle, _minimumLevelShowMiddle, minimumIntervalShowMiddle, percentConditionShowInterMiddle,
                  isShowInterOnCloseAllPopup)

        /// Of the current segment; 2 and 90 while there is none, as at start-up.
        static int _minimumLevel();
        // Looked up afresh on each call, so the result changes once a controller with segments is
        // there.
        static int _miniumInterval();
    };

    struct RewardedAds : AdsBase {
        int maximumRVStorePerDay = 0, amountRV = 0;
        bool isRewardedGetMoreLivesEnabled = false, isRewardedStoreEnabled = false, limitRVStoreEnabled = false;

        TB_FIELDS(minimumLevel, maximumRVStorePerDay, amountRV, isRewardedGetMoreLivesEnabled, isRewardedStoreEnabled,
                  limitRVStoreEnabled)
    };

    struct AdsDataConfig {
        BannerAds banner;
        InterstitialsAds interstitials;
        RewardedAds reward;

        TB_FIELDS(banner, interstitials, reward)
    };

    AdsDataConfig config;

    TB_FIELDS(config)
};

} // namespace tb
