/*
 * Lays out the graph that pedestrians walk: one footway on each side of the road, joined by a link
 * over the zebra crossing, with entrances hung between neighbouring nodes wherever a house door
 * falls within a footway. The waypoints are built first, because each entrance looks up its two
 * neighbours by x. BuildPedestrians then hands the entrances, the templates and the checked tuning
 * values to the traffic manager.
 */
#include "content/people/PeopleTemplates.h"
#include "content/store/StoreLayout.h"
#include "content/street/StreetParts.h"
#include "content/street/Traffic.h"
#include "customers/street/NPCTrafficManager.h"
#include "customers/street/Waypoint.h"
#include "platform/assets/Assets.h"
#include "platform/navigation/NavArea.h"
#include "platform/scene/Scenes.h"

namespace tb {
namespace {

using namespace StoreLayout;
using Path = std::vector<Ref<Waypoint>>;

constexpr float kNodeSpacing = 7; // metres
constexpr float kHallDepth = 0.9f;

/// The strip between the benches and the lamp posts.
struct Footway {
    float z;
    float width;
    float kerb;
};

constexpr Footway kNear{-3, 0.9f, kPavement.min.y + 0.3f}; // too far out to open the sliding door
constexpr Footway kFar{-13.05f, 0.7f, kFarPavement.max.y - 0.3f};

Ref<Waypoint> AddNode(Object& graph, Vec3 at, float yaw, float width) {
    Waypoint& node = graph.AddChild("Waypoint", at, Yaw(yaw)).Add<Waypoint>();
    node.m_Width = width;
    return node;
}

// Links both ways. The first node's previous and the last node's next are left alone, which lets
// AddPaths fill in the kerbs' outer ends itself.
void Link(const Path& path) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        path[i - 1]->m_NextWaypoint = path[i];
        path[i]->m_PreviousWaypoint = path[i - 1];
    }
}

/// Forward is along +x. `kerb`, the crossing's first node, becomes the third exit of the path's intersection.
Path AddFootway(Object& graph, const Footway& way, Ref<Waypoint> kerb, Ref<Waypoint>& intersection) {
    const auto nodeAt = [&](float x) { return AddNode(graph, {x, 0, way.z}, 90, way.width); };
    const float middle = kCrossing.Center().x;
    Path path{intersection = nodeAt(middle)};
    // Nodes are added outwards from the crossing, and those on the lower side go in at the front,
    // so the path stays in rising x.
    for (float x = middle - 1.5f; x > kPavement.min.x + 1; x -= kNodeSpacing)
        path.insert(path.begin(), nodeAt(x));
    for (float x = middle + 1.5f; x < kPavement.max.x - 1; x += kNodeSpacing)
        path.push_back(nodeAt(x));
    Link(path);
    intersection->m_IsIntersection = true;
    // Copies the neighbours that Link has just set, so it must come after it.
    intersection->m_IntersectionExits = {intersection->m_PreviousWaypoint, intersection->m_NextWaypoint, kerb};
    // Dropped from the returned list only; its neighbours stay linked through it. A door close to
    // the crossing is therefore tied to the nodes on either side, not to the intersection.
    std::erase(path, intersection);
    return path;
}

/// Inside the house, so that nobody is seen to appear or to vanish.
void AddEntrance(Object& entrances, const Object& door, const Path& path) {
    // Finds the first node beyond the door in x, which needs the path sorted. A door before the
    // first node or past the last has only one neighbour and gets no entrance.
    const auto after = std::ranges::upper_bound(path, door.Position().x, {},
                                                [](const auto& node) { return node->Owner().Position().x; });
    if (after == path.begin() || after == path.end())
        return;
    Object& hall = entrances.AddChild("Entrance", door.Position() - door.Forward() * kHallDepth, door.Rotation());
    hall.Add<NavSurface>(Vec3(1.1f, 0.1f, 3));
    BuildingEnterence& entrance = hall.Add<BuildingEnterence>();
    entrance.m_NextWaypoint = *after;
    entrance.m_PreviousWaypoint = *(after - 1);
    entrance.m_NextWaypoint->m_PreviousBuildingEnterence = entrance;
    entrance.m_PreviousWaypoint->m_NextBuildingEnterence = entrance;
}

Object& AddPaths(Object& root) {
    Object& graph = root.AddChild("Paths");
    const auto kerbOf = [&](const Footway& way) { return AddNode(graph, {kCrossing.Center().x, 0, way.kerb}, 0, 2); };
    const Ref<Waypoint> nearKerb = kerbOf(kNear), farKerb = kerbOf(kFar);
    Ref<Waypoint> nearCorner, farCorner;
    const Path near = AddFootway(graph, kNear, nearKerb, nearCorner);
    const Path far = AddFootway(graph, kFar, farKerb, farCorner);
    // Crossing the road runs near corner, near kerb, far kerb, far corner; the two lines below add
    // the outer links.
    Link({nearKerb, farKerb});
    nearKerb->m_PreviousWaypoint = nearCorner;
    farKerb->m_NextWaypoint = farCorner;

    Object& entrances = root.AddChild("Entrances");
    for (const Object* house : Scenes::Find("Street/Houses")->Children()) {
        const Object& door = *house->Find("Door");
        AddEntrance(entrances, door, door.Position().z > kRoad.max.y ? near : far);
    }
    return entrances;
}

Curve ReadSpawnRate(const AssetNode& keys) {
    Curve curve;
    for (const AssetNode& item : keys.Items()) {
        const Vec2 key = item.Vec2();
        // Times must strictly rise: a key at 8 after another at 8 is refused, as is one at 7.
        item.Require(key.y >= 1, "must wait at least a second");
        item.Require(curve.keys.empty() || key.x > curve.keys.back().time, "must come later in the day than the last");
        curve.keys.push_back({key.x, key.y});
    }
    keys.Require(!curve.keys.empty(), "must not be empty");
    return curve;
}

} // namespace

void BuildPedestrians() {
    const AssetNode tuning = Assets::Load("tuning/street.json")["pedestrians"];
    Object& root = Object::Create("Pedestrians");
    NPCTrafficManager& manager = root.Add<NPCTrafficManager>();
    manager.m_NPCPrefabs = PedestrianTemplates();
    manager.m_BuildingEnterencesRoot = AddPaths(root);
    manager.m_DailySpawnRate = ReadSpawnRate(tuning["secondsBetween"]);
    const float slowest = tuning["slowest"].Float(0.5f, 4);
    // The slowest speed is the lower limit for the fastest, so the range cannot be reversed. The
    // trip lengths are read the same way.
    manager.m_SpeedRange = {slowest, tuning["fastest"].Float(slowest, 4)};
    const int shortest = tuning["shortestTrip"].Int(0, 100);
    // The upper end is stored one past the longest trip: 3 to 5 in the file becomes {3, 6}, and
    // equal limits still give two different ends.
    manager.m_TripLengthRange = {shortest, tuning["longestTrip"].Int(shortest, 100) + 1};
}

} // namespace tb
