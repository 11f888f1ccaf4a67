#pragma once

namespace tb {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

/// Exactly 0 at 0 and exactly 1 at 1; the back and elastic kinds overshoot in between.
float Eased(Ease ease, float fraction);

} // namespace tb
