#pragma once

#include "platform/core/Math.h"

#include <array>

namespace tb {

/// What a view can see, for culling.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        m_Planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1], rows[3] + rows[2]};
    }

    /// May say yes to a box just outside a corner.
    bool Sees(Vec3 center, Vec3 extent) const {
        return std::ranges::all_of(m_Planes, [&](const Vec4& plane) {
            return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), extent) >= 0;
        });
    }
    bool Sees(const Bounds& box) const { return Sees(box.Center(), box.Size() * 0.5f); }

private:
    std::array<Vec4, 5> m_Planes; // no far one: nothing stands beyond it
};

} // namespace tb
