/*
 * Walks an object along planned corners while it steps aside for others. Plan fills the corners;
 * each Walk moves a point along them through Advance, then adds a smoothed sidestep to place the
 * object. As progress is kept on the path and not at the object, stepping aside cannot hold up
 * arrival. The navigation system calls Walk with the agents it knows, whose last positions
 * WantedSidestep reads.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/navigation/NavigationSystem.h"

namespace tb {

void NavAgent::OnEnable() {
    m_Position = OnGround(Owner().Position());
    NavigationSystem::Instance().Add(*this);
}

void NavAgent::OnDisable() {
    ResetPath();
    NavigationSystem::Instance().Remove(*this);
}

void NavAgent::SetDestination(Vec3 goal) {
    m_Goal = OnGround(goal);
    m_Walking = true;
    Plan();
}

Vec3 NavAgent::Destination() const {
    const Vec3 position = Owner().Position();
    return m_Walking ? Vec3(m_Corners.back().x, position.y, m_Corners.back().y) : position;
}

void NavAgent::ResetPath() {
    m_Walking = false;
    m_Velocity = {};
    m_Pace = 0;
}

void NavAgent::Plan() {
    // The path starts where the object now stands, so the old sidestep must go or it would be
    // added twice. The pace is kept, and a new plan on the way causes no halt.
    m_OnPath = m_Position = OnGround(Owner().Position());
    m_Sidestep = {};
    m_NextCorner = 0;
    NavigationSystem::Instance().Mesh().FindPath(m_Position, m_Goal, m_Corners);
    // Destination and Walk read the last corner unchecked, so a walking agent needs at least one.
    if (m_Corners.empty()) // far from any ground
        m_Corners.push_back(m_Goal);
}

void NavAgent::Walk(float seconds, const std::vector<NavAgent*>& others) {
    const Vec3 start = Owner().Position();
    // More than a millimetre from where it was last put means something else moved the object, and
    // the old path no longer fits.
    if (SquaredLength(OnGround(start) - m_Position) > 1e-6f)
        Plan();
    // Only the last leg counts, since a winding path may pass near its end earlier. Stopping at
    // 0.09 for a distance of 0.1 leaves HasArrived a margin for rounding.
    if (m_NextCorner + 1 >= m_Corners.size() &&
        glm::distance(m_Position, m_Corners.back()) <= m_StoppingDistance * 0.9f)
        return ResetPath();

    // At 6 m/s² and 60 frames a second the pace grows by 0.1 each frame, reaching 1.4 after 14
    // frames.
    m_Pace = MoveTowards(m_Pace, m_Speed, m_Acceleration * seconds);
    const Vec2 before = m_OnPath;
    const float remaining = Advance(m_Pace * seconds);
    const Vec2 heading = Normalized(m_OnPath - before);

    constexpr float kSidestepRate = 2.5f; // blend per second
    m_Sidestep = Lerp(m_Sidestep, WantedSidestep(heading, others), kSidestepRate * seconds);
    if (const float length = glm::length(m_Sidestep); length > 0.005f) {
        // At most half of what remains, so the sidestep shrinks to nothing at the goal: with 0.4 m
        // to go it is 0.2 m or less.
        const Vec2 wanted = m_OnPath + m_Sidestep * std::min(remaining * 0.5f / length, 1.0f);
        const Vec2 allowed = NavigationSystem::Instance().Mesh().Slide(m_OnPath, wanted) - m_OnPath;
        // A slide that ends farther from the path than was asked is discarded, and the object
        // returns to the path.
        m_Sidestep = glm::length(allowed) <= length + 0.01f ? allowed : Vec2(0);
    }

    m_Position = m_OnPath + (remaining > 0 ? m_Sidestep : Vec2(0));
    Owner().SetPosition({m_Position.x, start.y, m_Position.y});
    m_Velocity = Flat(Owner().Position() - start) / seconds;
    if (m_TurnRate > 0 && heading != Vec2(0))
        Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(m_Velocity), m_TurnRate * seconds));
    // An exact test works here, because Advance puts the point on the last corner itself and then
    // sums nothing.
    if (remaining == 0)
        ResetPath();
}

float NavAgent::Advance(float distance) {
    for (; m_NextCorner < m_Corners.size(); ++m_NextCorner) {
        const float stretch = glm::distance(m_OnPath, m_Corners[m_NextCorner]);
        // With 1 m to go and corners 0.4 m and then 2 m on, the first is taken and the point
        // covers 0.6 / 2 of the next stretch, leaving 1.4 m. A stretch of zero never reaches the
        // division.
        if (stretch > distance) {
            m_OnPath += (m_Corners[m_NextCorner] - m_OnPath) * (distance / stretch);
            break;
        }
        m_OnPath = m_Corners[m_NextCorner];
        distance -= stretch;
    }
    float remaining = 0;
    for (std::size_t i = m_NextCorner; i < m_Corners.size(); ++i)
        remaining += glm::distance(i == m_NextCorner ? m_OnPath : m_Corners[i - 1], m_Corners[i]);
    return remaining;
}

// Away from whoever is close ahead or alongside; two who meet head on both keep right.
Vec2 NavAgent::WantedSidestep(Vec2 heading, const std::vector<NavAgent*>& others) const {
    constexpr float kLookAhead = 1.8f;
    constexpr float kWidth = 2 * INavMesh::kWalkerRadius;
    const Vec2 right(heading.y, -heading.x);
    float push = 0;
    for (const NavAgent* other : others) {
        const Vec2 to = other->m_Position - m_OnPath;
        const float ahead = glm::dot(to, heading);
        const float aside = glm::dot(to, right);
        // Someone 0.2 to the right pushes by 0.2 - 0.6 = -0.4, to the left; someone dead ahead
        // pushes by 0.6 to the right.
        if (other != this && ahead > -kWidth && ahead < kLookAhead && std::abs(aside) < kWidth)
            push += aside > 0.05f ? aside - kWidth : aside + kWidth;
    }
    return right * std::clamp(push, -kWidth, kWidth);
}

} // namespace tb
