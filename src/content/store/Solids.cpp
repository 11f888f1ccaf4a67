/*
 * Gives objects matching boxes for physics and navigation, so that what stops the player and what
 * walkers plan around agree.
 */
#include "content/store/Solids.h"

#include "platform/navigation/NavArea.h"
#include "platform/physics/Collider.h"

namespace tb {

Object& AddGround(Object& parent, const std::string& tag, Rect area) {
    const Vec3 size(area.Size().x, 1, area.Size().y);
    // The slab is 1 thick and centred at -0.5, which puts its top exactly at y = 0.
    const Vec3 center(area.Center().x, -0.5f, area.Center().y);
    Object& ground = parent.AddChild(tag);
    ground.SetTag(tag);
    ground.SetLayer(Layer::Ground);
    ground.Add<BoxCollider>(size, center);
    ground.Add<NavSurface>(size, center);
    return ground;
}

void AddObstacle(Object& object, Bounds box) {
    object.Add<BoxCollider>(box.Size(), box.Center());
    object.Add<NavObstacle>(box.Size(), box.Center());
}

} // namespace tb
