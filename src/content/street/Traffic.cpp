/*
 * Sets up one lane of cars in each direction, both watching the same crossing object and sharing
 * one list of car templates. Speeds and intervals come from the tuning file, and a collider
 * template goes to the manager on the root.
 */
#include "content/street/Traffic.h"

#include "content/store/StoreLayout.h"
#include "content/street/StreetParts.h"
#include "customers/street/CarColliders.h"
#include "customers/street/TrafficLane.h"
#include "platform/assets/Assets.h"
#include "platform/physics/Collider.h"

namespace tb {
namespace {

using StoreLayout::kRoad;

void BuildCarCollider(Object& root) {
    root.SetLayer(Layer::Vehicle);
    // Raised by half its height, 0.8 m, so that the box stands on the root's origin.
    root.Add<BoxCollider>(kCarSize, kUp * kCarSize.y / 2.0f);
}

} // namespace

void BuildTraffic() {
    const AssetNode tuning = Assets::Load("tuning/street.json")["cars"];
    Object& root = Object::Create("Traffic");
    root.Add<CarColliderManager>().m_CarColliderPrefab = {"Car Collider", BuildCarCollider};
    Object& crossing = root.AddChild("Crossing", {kCrossing.Center().x, 0, kCrossing.Center().y});
    const std::vector<Template> cars = CarTemplates();

    for (const float direction : {1.0f, -1.0f}) {
        // Cars keep right. They come from inside the houses that close the street's far ends.
        const Vec3 start(-direction * (kTownReach + 3), 0, kRoad.Center().y - direction * kRoad.Size().y / 4);
        TrafficLane& lane = root.AddChild("Lane", start, Yaw(90 * direction)).Add<TrafficLane>();
        lane.m_Cars = cars;
        // Lanes start at x = -87 and 87, so each is 174 m long and ends level with the other's
        // start.
        lane.m_Length = 2 * std::abs(start.x);
        lane.m_Speed = tuning["speed"].Float(1, 20);
        const float least = tuning["leastSecondsBetween"].Float(1, 600);
        // The least gap is the lower limit for the most, so the interval cannot be reversed.
        lane.m_Interval = {least, tuning["mostSecondsBetween"].Float(least, 600)};
        lane.m_Crossing = crossing;
        lane.m_CrossingRadius = kRoad.Size().y / 2 + 0.6f;
    }
}

} // namespace tb
