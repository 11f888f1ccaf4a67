#pragma once

#include "platform/scene/Component.h"

namespace tb {

struct AdsSegmentData {
    struct InterstitialsAds {
        bool isShowInterOnCloseAllPopup = false;
    };
    struct AdsDataConfig {
        InterstitialsAds interstitials;
    };

    AdsDataConfig config;
};

/// The tuning for one group of players.
struct SegmentData {
    std::string nameSegment;
    AdsSegmentData adsData;
};

/// The user segments, of which the first is always in use.
class SegmentController final : public Component {
public:
    std::vector<SegmentData> segments = {SegmentData()};

    const SegmentData& GetCurrentSegment() const { return segments.at(0); }
};

} // namespace tb
