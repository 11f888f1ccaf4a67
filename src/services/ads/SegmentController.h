#pragma once

#include "platform/scene/Component.h"
#include "services/ads/segments/SegmentData.h"

namespace tb {

/// The user segments, of which the first is always in use.
class SegmentController final : public Component {
public:
    std::vector<SegmentData> segments = {SegmentData()};

    /// A preference that is written at the start and decides nothing.
    static int CurrentSegment();
    static void SetCurrentSegment(int segment);
    /// Of the game's current segment; null while there is none.
    static const AdsSegmentData::InterstitialsAds* InterstitialRules();

    /// Takes the remote records that have been activated by now. A later fetch waits for the next start.
    void Init();
    const SegmentData& GetCurrentSegment() const { return segments.at(0); }
    void ConfigToJson() const;
    void CheckSegment() {}
};

} // namespace tb
