#include "platform/physics/CharacterController.h"

#include "platform/core/Time.h"
#include "platform/physics/PhysicsSystem.h"

namespace tb {

// The sweep goes in strides shorter than the radius, so that even the thinnest wall is met before it is passed.
void CharacterController::Move(Vec3 motion) {
    const float radius = Size().x / 2;
    const Vec3 start = Owner().Position();
    const Vec3 margin(glm::length(motion) + 2 * radius);
    const std::vector<Collider*>& near =
        PhysicsSystem::Instance().Near({start - margin, start + margin + kUp * Size().y});

    const int strides = int(glm::length(motion) / (radius / 2)) + 1;
    Vec3 feet = start;
    m_Grounded = false;
    for (int i = 0; i < strides; ++i)
        feet = Separate(feet + motion / float(strides), near);

    if (SquaredLength(feet - start) < 1e-10f) // rounding noise must not count as a move
        feet = start;
    Owner().SetPosition(feet);
    m_Velocity = Time::Delta() > 0 ? (feet - start) / Time::Delta() : Vec3(0);
}

Vec3 CharacterController::Separate(Vec3 feet, const std::vector<Collider*>& near) {
    constexpr int kPasses = 4; // a corner pushes from several sides
    constexpr float kLongestPush = 0.15f;
    const float flattest = std::cos(glm::radians(m_SlopeLimit));
    for (int pass = 0; pass < kPasses; ++pass) {
        const Vec3 before = feet;
        for (const Collider* other : near) {
            if (other == this || other->IsTrigger() || !m_Blockers.Has(other->Owner().Layer()))
                continue;
            const auto [gap, normal] = GapTo(PhysicsSystem::ShapeOf(*other), feet);
            if (gap > -1e-6f)
                continue;
            // Straight up from ground, so as not to slide off it; sideways from all else, so as not to climb it.
            const bool ground = normal.y >= flattest;
            const Vec3 way = ground ? kUp : normal.y < -0.99f ? normal : Normalized(Flat(normal));
            feet += way * std::min(-gap / glm::dot(way, normal), kLongestPush);
            m_Grounded |= ground;
        }
        if (feet == before)
            break;
    }
    return feet;
}

// The distance to a convex shape falls and then rises along the spine, so its slope leads to the nearest point.
Shape::Surface CharacterController::GapTo(const Shape& shape, Vec3 feet) const {
    const float radius = Size().x / 2;
    float low = radius, high = std::max(Size().y - radius, radius);
    Shape::Surface nearest = shape.Nearest(feet + kUp * low);
    if (nearest.distance - (high - low) < radius && nearest.normal.y < 0) {
        for (int i = 0; i < 12; ++i) {
            const float middle = (low + high) / 2;
            nearest = shape.Nearest(feet + kUp * middle);
            (nearest.normal.y < 0 ? low : high) = middle;
        }
    }
    return {nearest.distance - radius, nearest.normal};
}

} // namespace tb
