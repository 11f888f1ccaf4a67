/*
 * Keeps the chosen quality in RunLocal storage, Medium until set; SetQuality clamps values to Low
 * through High.
 */
#include "platform/drawing/Quality.h"

#include "platform/core/RunLocal.h"

namespace tb {
namespace {

struct Choice {
    Quality quality = Quality::Medium;
};

} // namespace

Quality CurrentQuality() { return RunLocal<Choice>().quality; }
void SetQuality(Quality quality) { RunLocal<Choice>().quality = std::clamp(quality, Quality::Low, Quality::High); }

} // namespace tb
