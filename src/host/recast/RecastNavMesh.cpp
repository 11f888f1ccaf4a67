/*
 * Keeps a tiled Detour navigation mesh over flat ground and answers path and movement queries on
 * it. Rebuild() replaces just the tiles near a change, using BuildTile() for their data, and must
 * have run before queries can find anything. FindPath() and Slide() first snap their points to a
 * polygon. Points are 2D outside and lie at height 0 inside, with the 2D y stored as z.
 */
#include "host/recast/RecastNavMesh.h"

#include "host/recast/TileBuilder.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <set>

namespace tb {

namespace {

constexpr int kLongestPath = 512; // polygons

Vec3 Lift(Vec2 point) { return {point.x, 0, point.y}; }

class RecastNavMesh final : public INavMesh {
public:
    RecastNavMesh() {
        // At most 1024 tiles with 1024 polygons each. In Detour's 32-bit references these take 10
        // bits apiece and leave 12 for the salt, of which init() requires 10, so much larger
        // limits would make it fail.
        const dtNavMeshParams parameters{{0, 0, 0}, kTileSize, kTileSize, 1024, 1024};
        if (dtStatusFailed(m_Mesh.init(&parameters)) || dtStatusFailed(m_Query.init(&m_Mesh, 4096)))
            throw std::bad_alloc();
    }

    void Rebuild(std::span<const Rect> changed, std::span<const Footprint> ground,
                 std::span<const Footprint> obstacles) override {
        constexpr float kFarthest = 100; // metres from the origin; it keeps the tiles within their number
        // A set, so that a tile touched by several changed areas is rebuilt once.
        std::set<std::pair<int, int>> tiles;
        for (const Rect& area : changed) {
            const auto tileOf = [](Vec2 point) {
                return glm::ivec2(glm::floor(glm::clamp(point, -kFarthest, kFarthest) / kTileSize));
            };
            // A tile is built from shapes up to a margin beyond its edge, so a change just outside
            // it matters too. Widening the area by that margin brings in those neighbours.
            const glm::ivec2 first = tileOf(area.min - kTileMargin), last = tileOf(area.max + kTileMargin);
            for (int z = first.y; z <= last.y; ++z) {
                for (int x = first.x; x <= last.x; ++x)
                    tiles.emplace(x, z);
            }
        }
        for (const auto& [x, z] : tiles) {
            // Detour refuses to add a tile where one exists, so the old one goes first. If the new
            // one comes out empty, the place simply has no mesh.
            m_Mesh.removeTile(m_Mesh.getTileRefAt(x, z, 0), nullptr, nullptr);
            const TileData tile = BuildTile(x, z, ground, obstacles);
            // On success the mesh owns the bytes and frees them with the tile; on failure they are
            // still ours to free.
            if (tile.bytes && dtStatusFailed(m_Mesh.addTile(tile.bytes, tile.size, DT_TILE_FREE_DATA, 0, nullptr)))
                dtFree(tile.bytes);
        }
    }

    void FindPath(Vec2 from, Vec2 to, std::vector<Vec2>& corners) override {
        corners.clear();
        Vec3 start, end;
        const dtPolyRef first = Nearest(from, start), last = Nearest(to, end);
        dtPolyRef polygons[kLongestPath];
        int count = 0;
        if (first && last)
            m_Query.findPath(first, last, &start.x, &end.x, &m_Filter, polygons, &count, kLongestPath);
        // Without a route the result is the walkable point nearest to the start, or nothing at all
        // if no polygon is near it.
        if (count == 0) {
            if (first)
                corners.emplace_back(start.x, start.z);
            return;
        }
        // When the goal cannot be reached, Detour returns the path to the polygon closest to it.
        // The end then has to move onto that polygon, since the straight path must finish inside
        // the last one.
        if (polygons[count - 1] != last) {
            const Vec3 goal = Lift(to);
            m_Query.closestPointOnPoly(polygons[count - 1], &goal.x, &end.x, nullptr);
        }
        float points[kLongestPath * 3];
        // The polygon count is passed by value and the same variable receives the number of
        // corners. The first corner is the snapped start.
        m_Query.findStraightPath(&start.x, &end.x, polygons, count, points, nullptr, nullptr, &count, kLongestPath);
        for (int i = 0; i < count; ++i)
            corners.emplace_back(points[3 * i], points[3 * i + 2]);
    }

    Vec2 Slide(Vec2 from, Vec2 to) override {
        Vec3 start, end;
        // The small reach demands that the walker already stands on the mesh; otherwise it stays
        // where it is.
        const dtPolyRef polygon = NearestWithin(0.05f, from, start);
        if (!polygon)
            return from;
        const Vec3 goal = Lift(to);
        // Detour requires this list, but only the end point is used here.
        dtPolyRef visited[16];
        int count = 0;
        m_Query.moveAlongSurface(polygon, &start.x, &goal.x, &m_Filter, &end.x, visited, &count, std::size(visited));
        return {end.x, end.z};
    }

private:
    dtPolyRef NearestWithin(float reach, Vec2 point, Vec3& nearest) const {
        const Vec3 center = Lift(point), extents(reach, 1, reach);
        dtPolyRef polygon = 0;
        m_Query.findNearestPoly(&center.x, &extents.x, &m_Filter, &polygon, &nearest.x);
        return polygon;
    }

    dtPolyRef Nearest(Vec2 point, Vec3& nearest) const {
        // Small boxes are tried first to keep the usual search cheap; the wider ones catch points
        // that lie off the mesh, such as inside an obstacle.
        for (const float reach : {1.0f, 4.0f, 12.0f}) {
            if (const dtPolyRef polygon = NearestWithin(reach, point, nearest))
                return polygon;
        }
        return 0;
    }

    dtNavMesh m_Mesh;
    dtNavMeshQuery m_Query;
    dtQueryFilter m_Filter;
};

} // namespace

std::unique_ptr<INavMesh> MakeRecastNavMesh() { return std::make_unique<RecastNavMesh>(); }

} // namespace tb
