#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// Keeps every screen clear of a strip along the bottom, and fits its own rectangle, which hangs below its canvas, to
/// that strip.
class BannerStrip final : public Component {
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { Fit(); }
    void Fit();
};

} // namespace tb
