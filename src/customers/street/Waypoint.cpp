/*
 * Spreads walkers at random over the width of a pavement, and offers them the exits of an
 * intersection other than the one given.
 */
#include "customers/street/Waypoint.h"

#include "platform/core/Random.h"

namespace tb {

Vec3 Waypoint::GetPosition() const { return Owner().Position() + Owner().Right() * m_Width * (0.5f - Random::Value()); }

std::vector<Ref<Waypoint>> Waypoint::IntersectionExitsBeside(Ref<Waypoint> waypoint) const {
    std::vector<Ref<Waypoint>> exits = m_IntersectionExits;
    std::erase(exits, waypoint);
    return exits;
}

} // namespace tb
