/*
 * Finds a walkable route over a grid of 0.2 m cells to a spot that has the target in sight. `Plan`
 * runs an A* search from the player's cell, `At` tests a cell against the colliders when it is
 * first asked for, and `CornersTo` reduces the found chain of cells to the few points where the
 * walker must turn. The grid is flat, and its nodes are thrown away at the start of the next
 * `Plan`.
 */
#include "playtest/RoutePlanner.h"

#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsSystem.h"

#include <queue>

namespace tb {
namespace {

constexpr float kCellSize = 0.2f;
constexpr std::size_t kMostCells = 60000; // the whole store and its street
constexpr float kFootRoom = 0.04f;        // what lies lower than this is walked over
constexpr float kNearest = 0.5f;          // any closer, and the aim swings with every step

} // namespace

RoutePlanner::RoutePlanner(const CharacterController& body, float eyeHeight, float margin)
    : m_Body(body), m_Origin(Flat(body.Owner().Position())), m_EyeHeight(eyeHeight),
      m_Radius(body.Size().x / 2 + margin) {}

Vec3 RoutePlanner::PositionOf(Cell cell) const { return m_Origin + Vec3(cell.x, 0, cell.y) * kCellSize; }

RoutePlanner::Node& RoutePlanner::At(Cell cell) {
    // Each coordinate gets 16 bits; the cast of y keeps the sign bits of a negative value out of
    // x, so (1, -1) becomes 0x0001FFFF. References to nodes stay valid when the map grows, which
    // `Plan` relies on.
    const auto [entry, isNew] = m_Nodes.try_emplace(std::uint32_t(cell.x) << 16 | std::uint16_t(cell.y));
    if (isNew)
        entry->second.free = Fits(PositionOf(cell));
    return entry->second;
}

bool RoutePlanner::Fits(Vec3 feet) const {
    const float height = m_Body.Size().y;
    const Bounds room{feet + Vec3(-m_Radius, kFootRoom, -m_Radius), feet + Vec3(m_Radius, height, m_Radius)};
    for (const Collider* other : PhysicsSystem::Instance().Near(room)) {
        if (other == &m_Body || other->IsTrigger() || !m_Body.m_Blockers.Has(other->Owner().Layer()))
            continue;
        // Spheres stacked from foot to head stand in for the capsule. With a radius of 0.3 and a
        // height of 1.8 their centres run from 0.34 to 1.54.
        for (float y = kFootRoom + m_Radius; y < height - m_Radius + 0.1f; y += 0.15f) {
            if (PhysicsSystem::ShapeOf(*other).Nearest(feet + kUp * y).distance < m_Radius)
                return false;
        }
    }
    return true;
}

bool RoutePlanner::IsClear(Vec3 from, Vec3 to) const {
    const int steps = int(glm::distance(from, to) / (kCellSize / 2)) + 1;
    for (int i = 1; i <= steps; ++i) {
        if (!Fits(Lerp(from, to, float(i) / float(steps))))
            return false;
    }
    return true;
}

bool RoutePlanner::IsGoodSpot(Vec3 feet, const AimTarget& target, float within, float leeway) const {
    const Vec3 way = Flat(target.Center() - feet);
    if (glm::length(way) < kNearest || target.GroundDistance(feet) > within)
        return false;
    const Vec3 eye = feet + kUp * m_EyeHeight;
    const Vec3 aside = glm::cross(kUp, Normalized(way)) * leeway;
    const auto sees = [&](Vec3 from) {
        return !Physics::CheckSphere(from, 0.01f, Layer::Default) && target.PointSeenFrom(from, within);
    };
    return sees(eye) && sees(eye + aside) && sees(eye - aside);
}

std::optional<std::vector<Vec3>> RoutePlanner::Plan(const AimTarget& target, float within, float leeway) {
    using Open = std::tuple<float, int, int>; // the estimate, then the cell
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    m_Nodes.clear();
    // The start is expanded even if the body does not fit there, or a player close to a wall could
    // not set out.
    At({0, 0}).cost = 0;
    open.emplace(0, 0, 0);

    while (!open.empty() && m_Nodes.size() < kMostCells) {
        const Cell cell{std::get<1>(open.top()), std::get<2>(open.top())};
        open.pop();
        Node& node = At(cell);
        // A cell is queued again when a cheaper way to it turns up, so later copies are skipped.
        if (std::exchange(node.closed, true))
            continue;

        if (IsGoodSpot(PositionOf(cell), target, within, leeway))
            return CornersTo(cell);

        for (Cell step : {Cell{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, -1}}) {
            Node& next = At(cell + step);
            const float cost = node.cost + glm::length(Vec2(step)) * kCellSize;
            if (!next.free || cost >= next.cost)
                continue;
            next.cost = cost;
            next.from = cell;
            // The final spot is not known yet, so the estimate runs to the target itself.
            const float remaining = glm::length(Flat(target.Center() - PositionOf(cell + step)));
            open.emplace(cost + remaining, cell.x + step.x, cell.y + step.y);
        }
    }
    return std::nullopt;
}

std::vector<Vec3> RoutePlanner::CornersTo(Cell goal) {
    std::vector<Vec3> cells;
    // The start cell is left out, so a player who already stands well gets an empty route.
    for (Cell cell = goal; cell != Cell(0, 0); cell = At(cell).from)
        cells.push_back(PositionOf(cell));
    std::ranges::reverse(cells);

    std::vector<Vec3> corners;
    Vec3 from = m_Origin;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // If cells 0 to 2 can be walked to in a straight line but cell 3 cannot, cell 2 becomes a
        // corner and the test goes on from there.
        if (i + 1 == cells.size() || !IsClear(from, cells[i + 1]))
            corners.push_back(from = cells[i]);
    }
    return corners;
}

} // namespace tb
