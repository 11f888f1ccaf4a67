#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// A smooth line through points in its object's space.
class Spline final : public Component {
public:
    explicit Spline(const std::vector<Vec3>& points);

    float Length() const { return m_Distances.back(); }
    /// In the world, at a fraction of the length.
    Vec3 EvaluatePosition(float fraction) const;

private:
    std::vector<Vec3> m_Samples;
    std::vector<float> m_Distances; // along the line to each sample
};

} // namespace tb
