/*
 * Serves the interstitial rules of the segment in use and has the segments filled from remote
 * config.
 */
#include "services/ads/SegmentController.h"

#include "foundation/preferences/PlayerPrefs_T.h"
#include "foundation/startup/GameController.h"

namespace tb {
namespace {

constexpr const char* kCurrentSegmentKey = "current_segment";

} // namespace

int SegmentController::CurrentSegment() { return PlayerPrefs_T::GetInt(kCurrentSegmentKey); }
void SegmentController::SetCurrentSegment(int segment) { PlayerPrefs_T::SetInt(kCurrentSegmentKey, segment, false); }

const AdsSegmentData::InterstitialsAds* SegmentController::InterstitialRules() {
    const Ref<GameController> game = GameController::Instance();
    // Testing for an empty list here keeps GetCurrentSegment from throwing in at(0).
    if (!game || !game->segmentController || game->segmentController->segments.empty())
        return nullptr;
    // Points into the segments vector, so callers should not keep it across a change of that list.
    return &game->segmentController->GetCurrentSegment().adsData.config.interstitials;
}

void SegmentController::Init() {
    for (std::size_t i = 0; i < segments.size(); ++i)
        segments[i].Init(segments[i], int(i));
}

void SegmentController::ConfigToJson() const {
    for (const SegmentData& segment : segments)
        segment.ToJsonConfig();
}

} // namespace tb
