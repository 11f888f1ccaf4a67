#pragma once

#include "services/ads/segments/AdsSegmentData.h"
#include "services/ads/segments/CoreGameData.h"
#include "services/ads/segments/FrameworkSegments.h"

namespace tb {

/// The tuning for one group of players.
struct SegmentData {
    std::string nameSegment;
    CoreGameData coreGameData;
    ReviveData reviveData;
    AdsSegmentData adsData;
    SaleSegemntData saleData;
    NotificationSegmentData notificationData;
    StorySegmentData storySegmentData;
    SuggetBuyerInGameSegmentData suggetBuyerInGameSegmentData;
    SuggetBuyItemSegmentData suggetBuyItemSegmentData;

    TB_FIELDS(nameSegment, coreGameData, reviveData, adsData, saleData, notificationData, storySegmentData,
              suggetBuyerInGameSegmentData, suggetBuyItemSegmentData)

    /// From a JSON list. Throws when it is malformed.
    static std::vector<SegmentData> ParseList(const std::string& json);

    void Init(const SegmentData& dataDefault, int idSegment);
    /// Logs each record under its remote key.
    void ToJsonConfig() const;
};

} // namespace tb
