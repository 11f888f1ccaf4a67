/*
 * Paints the pool lamps into a square picture of the ground. Update gathers the lamps that count,
 * compares them with those last painted, and repaints the whole map only when they differ. The
 * area is fitted to the lamps before painting, since Paint converts between pixels and places by
 * it.
 */
#include "platform/drawing/LampMap.h"

#include "platform/drawing/Lamp.h"

namespace tb {

bool LampMap::Update(std::span<Lamp* const> lamps, const Bounds& indoors) {
    m_Latest.clear();
    for (const Lamp* lamp : lamps) {
        const Vec3 at = lamp->Owner().Position();
        const Color color = lamp->m_Color;
        if (lamp->m_Kind == Lamp::Kind::Pool && lamp->m_Range > 0)
            m_Latest.push_back({{at.x, at.z}, lamp->m_Range, Vec3(color.r, color.g, color.b) * lamp->m_Intensity});
    }
    // The check for no pixels lets the first call make a map even without lamps.
    if (m_Latest == m_Pools && !m_Pixels.empty())
        return false;

    m_Pools = m_Latest;
    m_Area = {{0, 0}, {1, 1}};
    // A single lamp at (3, 4) with range 5 gives an area from (-3, -2) to (9, 10).
    for (const Pool& pool : m_Pools)
        m_Area = {glm::min(m_Area.min, pool.center - pool.range - 1.0f),
                  glm::max(m_Area.max, pool.center + pool.range + 1.0f)};
    m_Pixels.assign(kSize * kSize, {});
    for (const Pool& pool : m_Pools)
        Paint(pool, {{indoors.min.x, indoors.min.z}, {indoors.max.x, indoors.max.z}});
    return true;
}

void LampMap::Paint(const Pool& pool, Rect roof) {
    const Vec2 cell = m_Area.Size() / float(kSize);
    const glm::ivec2 first = (pool.center - pool.range - m_Area.min) / cell;
    const glm::ivec2 last = glm::min(glm::ivec2((pool.center + pool.range - m_Area.min) / cell), kSize - 1);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const Vec2 point = m_Area.min + (Vec2(column, row) + 0.5f) * cell;
            // A lamp under the roof lights only points under it, and one outside only points
            // outside.
            if (roof.Contains(point) != roof.Contains(pool.center))
                continue;
            const Vec3 light = pool.light * (1 - glm::smoothstep(0.0f, pool.range, glm::distance(point, pool.center)));
            // Each lamp closes a share of the gap to full light, so that overlapping pools level out and never clip.
            Rgba& pixel = m_Pixels[row * kSize + column];
            // Two lamps of strength 0.5 at one point bring black to 0.5, then to about 0.75.
            const Color old = pixel.ToColor();
            pixel = Color{Lerp(old.r, 1.0f, light.r), Lerp(old.g, 1.0f, light.g), Lerp(old.b, 1.0f, light.b)};
        }
    }
}

} // namespace tb
