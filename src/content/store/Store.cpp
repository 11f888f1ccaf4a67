#include "content/store/Store.h"

#include "content/store/StoreLayout.h"
#include "platform/physics/Collider.h"

namespace tb {
namespace {

using namespace StoreLayout;

void AddFloor(Object& parent, const char* tag, Rect area) {
    Object& floor = parent.AddChild(tag, {area.Center().x, -0.5f, area.Center().y});
    floor.SetTag(tag);
    floor.SetLayer(Layer::Ground);
    floor.Add<BoxCollider>(Vec3(area.Size().x, 1, area.Size().y));
}

void AddWall(Object& parent, Vec2 from, Vec2 to) {
    const Vec2 size = glm::max(glm::abs(to - from), kWallThickness);
    const Vec2 middle = (from + to) * 0.5f;
    parent.AddChild("Wall", {middle.x, kCeilingHeight / 2, middle.y})
        .Add<BoxCollider>(Vec3(size.x, kCeilingHeight, size.y));
}

} // namespace

void BuildStore() {
    Object& store = Object::Create("Store");
    AddFloor(store, "Floor", kSalesFloor);
    AddFloor(store, "Storage Floor", kStorageRoom);
    AddFloor(store, "Street", {{-40, -14.5f}, {40, 0}});
    AddWall(store, {-40, 0}, {kEntrance.x - kEntranceWidth / 2, 0});
    AddWall(store, {kEntrance.x + kEntranceWidth / 2, 0}, {40, 0});
    AddWall(store, {6, 0}, {6, 10});
    AddWall(store, {-6, 10}, {6, 10});
    AddWall(store, {-6, 0}, {-6, kStorageDoor.z - kStorageDoorWidth / 2});
    AddWall(store, {-6, kStorageDoor.z + kStorageDoorWidth / 2}, {-6, 10});
    AddWall(store, {-12, 0}, {-12, 8});
    AddWall(store, {-12, 8}, {-6, 8});
}

} // namespace tb
