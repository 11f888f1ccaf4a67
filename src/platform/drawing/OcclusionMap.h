#pragma once

#include "platform/core/Math.h"

#include <vector>

namespace tb {

/// A coarse picture of how near the walls and the backs of furniture are, for leaving out what stands behind them.
class OcclusionMap {
public:
    void Clear(const Mat4& viewProjection);
    /// In world space. Only its front hides anything.
    void AddTriangle(Vec3 a, Vec3 b, Vec3 c);
    /// Whether all of this box is behind what was added. It errs towards no.
    bool Hides(Vec3 center, Vec3 extent) const;

private:
    static constexpr int kWidth = 256;
    static constexpr int kHeight = 144;

    /// Each corner is a position in cells and a nearness.
    void Fill(Vec3 a, Vec3 b, Vec3 c);

    Mat4 m_ViewProjection;
    std::vector<float> m_Nearness; // 1 / depth, which is linear across the screen; 0 is open
};

} // namespace tb
