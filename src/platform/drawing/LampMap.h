#pragma once

#include "platform/core/Math.h"
#include "platform/drawing/Rgba.h"

#include <span>
#include <vector>

namespace tb {

class Lamp;

/// The light of all pool lamps, seen from above, so that shading costs one look-up however many there are.
class LampMap {
public:
    static constexpr int kSize = 256;

    /// True when the map changed.
    bool Update(std::span<Lamp* const> lamps, const Bounds& indoors);

    /// In x and z. The map's rim is dark.
    Rect Area() const { return m_Area; }
    /// Rows of growing z.
    std::span<const Rgba> Pixels() const { return m_Pixels; }

private:
    struct Pool {
        Vec2 center;
        float range;
        Vec3 light;
        bool operator==(const Pool&) const = default;
    };

    void Paint(const Pool& pool, Rect roof);

    std::vector<Pool> m_Pools;
    std::vector<Pool> m_Latest;
    Rect m_Area{{0, 0}, {1, 1}};
    std::vector<Rgba> m_Pixels;
};

} // namespace tb
