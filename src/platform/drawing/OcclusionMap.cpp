/*
 * Rasterises triangles into a grid of 1 / w and tests boxes against it. Clear has to come first,
 * since it sets the matrix and sizes the grid that the other methods use. AddTriangle clips and
 * projects, then Fill keeps the greatest nearness in each cell. Hides compares a box's nearest
 * depth with the cells it may cover.
 */
#include "platform/drawing/OcclusionMap.h"

#include <array>
#include <span>

namespace tb {
namespace {

constexpr float kNearest = 0.1f; // metres; what is nearer neither hides nor is hidden
constexpr float kMargin = 0.02f; // metres, so that a flat thing never hides itself

} // namespace

void OcclusionMap::Clear(const Mat4& viewProjection) {
    m_ViewProjection = viewProjection;
    m_Nearness.assign(kWidth * kHeight, 0);
}

void OcclusionMap::AddTriangle(Vec3 a, Vec3 b, Vec3 c) {
    const std::array clip{m_ViewProjection * Vec4(a, 1), m_ViewProjection * Vec4(b, 1), m_ViewProjection * Vec4(c, 1)};
    std::array<Vec3, 4> corners;
    std::size_t count = 0;
    const auto keep = [&](Vec4 point) {
        corners[count++] = {(Vec2(point) / point.w * 0.5f + 0.5f) * Vec2(kWidth, kHeight), 1 / point.w};
    };
    // Cuts the triangle at kNearest, so that no corner is divided by a zero or negative w. One
    // corner behind the plane leaves four corners, hence the array's size; all three behind leave
    // none.
    for (std::size_t i = 0; i < clip.size(); ++i) {
        const Vec4& from = clip[i];
        const Vec4& to = clip[(i + 1) % clip.size()];
        if (from.w >= kNearest)
            keep(from);
        // From w 0.3 to w -0.1 the crossing is at -0.2 / -0.4, halfway, where w is 0.1.
        if ((from.w >= kNearest) != (to.w >= kNearest))
            keep(glm::mix(from, to, (kNearest - from.w) / (to.w - from.w)));
    }
    for (std::size_t i = 2; i < count; ++i)
        Fill(corners[0], corners[i - 1], corners[i]);
}

void OcclusionMap::Fill(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 plane = glm::cross(b - a, c - a);
    // Written as a negation so that NaN is turned away too.
    if (!(plane.z < 0)) // it faces away, or is not a triangle
        return;
    // How much the nearness changes per cell across and down, from the triangle's plane.
    const Vec2 slope = Vec2(plane) / -plane.z;
    const std::array corners{a, b, c};
    // The first cell whose centre is at or past the edge: 2.3 gives 2 and 2.6 gives 3. It serves
    // as the start and as the exclusive end.
    const auto cellAfter = [](float edge, int cells) {
        return int(std::ceil(std::clamp(edge - 0.5f, 0.0f, float(cells))));
    };

    const int endRow = cellAfter(std::max({a.y, b.y, c.y}), kHeight);
    for (int row = cellAfter(std::min({a.y, b.y, c.y}), kHeight); row < endRow; ++row) {
        const float y = float(row) + 0.5f;
        float left = kWidth;
        float right = 0;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec3& from = corners[i];
            const Vec3& to = corners[(i + 1) % corners.size()];
            // Skips level edges too, so the division below never meets a zero height.
            if ((from.y <= y) == (to.y <= y))
                continue;
            const float x = from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const float atStart = a.z + slope.y * (y - a.y) + slope.x * (0.5f - a.x);
        float* cells = &m_Nearness[row * kWidth];
        for (int column = cellAfter(left, kWidth), end = cellAfter(right, kWidth); column < end; ++column)
            cells[column] = std::max(cells[column], atStart + slope.x * float(column));
    }
}

bool OcclusionMap::Hides(Vec3 center, Vec3 extent) const {
    const Vec4 middle = m_ViewProjection * Vec4(center, 1);
    // The furthest that each clip coordinate can move from the middle within the box.
    const Vec4 reach = glm::abs(m_ViewProjection[0]) * extent.x + glm::abs(m_ViewProjection[1]) * extent.y +
                       glm::abs(m_ViewProjection[2]) * extent.z;
    const float near = middle.w - reach.w - kMargin;
    const float far = middle.w + reach.w;
    if (!(near > kNearest) || !std::isfinite(middle.x + middle.y + far))
        return false;

    // Half a cell wider all round, since a cell only knows its centre.
    const auto toCell = [](Vec2 point, float widening) {
        constexpr Vec2 kCells(kWidth, kHeight);
        return glm::ivec2(glm::clamp((point * 0.5f + 0.5f) * kCells + widening, Vec2(0), kCells - 1.0f));
    };
    const Vec2 low = middle - reach;
    const Vec2 high = middle + reach;
    // Dividing by both depths finds the widest bounds whatever the sign: with depths 1 and 4, a
    // low of -2 is furthest out at 1, a low of 2 at 4.
    const glm::ivec2 first = toCell(glm::min(low / near, low / far), -0.5f);
    const glm::ivec2 last = toCell(glm::max(high / near, high / far), 0.5f);
    for (int row = first.y; row <= last.y; ++row) {
        const std::span cells(&m_Nearness[row * kWidth + first.x], std::size_t(last.x - first.x + 1));
        // One open cell, or one no nearer than the box, is enough to show it.
        if (std::ranges::any_of(cells, [nearness = 1 / near](float cell) { return cell <= nearness; }))
            return false;
    }
    return true;
}

} // namespace tb
