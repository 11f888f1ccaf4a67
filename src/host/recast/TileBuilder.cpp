/*
 * Turns ground and obstacle footprints into the Detour data of one tile. BuildTile() rasterizes
 * the shapes into a Recast height field, filters and shrinks the walkable part, then traces it
 * into polygons, which Pack() converts. An empty TileData means that nothing there is walkable or
 * that a step failed. Bytes that are returned belong to the caller.
 */
#include "host/recast/TileBuilder.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <memory>

namespace tb {

namespace {

using Footprint = INavMesh::Footprint;

// The tile's own cells plus a border on both sides.
constexpr int kSide = kTileCells + 2 * kBorderCells;
constexpr float kCellHeight = 0.1f;
// 18 cells of 0.1 make a headroom of 1.8, and the 2 climb cells below make a step of 0.2.
constexpr int kHeightCells = 18;
constexpr int kClimbCells = 2;

// Pairs a Recast object with its release function so that every return frees it; a failed
// allocation throws instead of passing on null.
template <class T> std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
    if (!object)
        throw std::bad_alloc();
    return {object, release};
}

// An obstacle is a low wall with an unwalkable top, so the thinnest one still takes every cell that it touches.
void Rasterize(rcContext& context, rcHeightfield& field, std::span<const Footprint> shapes, float height,
               unsigned char area) {
    for (const Footprint& shape : shapes) {
        std::array<Vec3, 4> corners;
        std::ranges::transform(shape, corners.begin(), [=](Vec2 p) { return Vec3(p.x, height, p.y); });
        // The four corners are split along the diagonal from 0 to 2, which covers the shape
        // exactly only if it is convex and its corners are in order.
        rcRasterizeTriangle(&context, &corners[0].x, &corners[1].x, &corners[2].x, area, field);
        rcRasterizeTriangle(&context, &corners[0].x, &corners[2].x, &corners[3].x, area, field);
    }
}

TileData Pack(int x, int z, rcPolyMesh& mesh) {
    // Detour's default query filter passes over polygons whose flags are zero, so each gets a
    // nonzero flag.
    std::fill_n(mesh.flags, mesh.npolys, 1);
    dtNavMeshCreateParams tile{};
    tile.verts = mesh.verts;
    tile.vertCount = mesh.nverts;
    tile.polys = mesh.polys;
    tile.polyAreas = mesh.areas;
    tile.polyFlags = mesh.flags;
    tile.polyCount = mesh.npolys;
    tile.nvp = mesh.nvp;
    tile.tileX = x;
    tile.tileY = z;
    rcVcopy(tile.bmin, mesh.bmin);
    rcVcopy(tile.bmax, mesh.bmax);
    tile.walkableHeight = kHeightCells * kCellHeight;
    tile.walkableRadius = INavMesh::kWalkerRadius;
    tile.walkableClimb = kClimbCells * kCellHeight;
    tile.cs = kCellSize;
    tile.ch = kCellHeight;

    TileData data;
    return dtCreateNavMeshData(&tile, &data.bytes, &data.size) ? data : TileData();
}

} // namespace

TileData BuildTile(int x, int z, std::span<const Footprint> ground, std::span<const Footprint> obstacles) {
    // The field starts a margin outside the tile, so walls beyond the edge still narrow the ground
    // within it. The low side is under zero so that ground at height 0 lies inside the field.
    const Vec3 low(float(x) * kTileSize - kTileMargin, -0.15f, float(z) * kTileSize - kTileMargin);
    const Vec3 high = low + Vec3(kSide * kCellSize, 3, kSide * kCellSize);
    rcContext context(false);

    const auto field = Own(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, kSide, kSide, &low.x, &high.x, kCellSize, kCellHeight))
        return {};
    Rasterize(context, *field, ground, 0, RC_WALKABLE_AREA);
    Rasterize(context, *field, obstacles, 1, RC_NULL_AREA);
    // This is what closes the ground under obstacles. Ground at 0 fills height cell 1 and an
    // obstacle at 1 fills cell 11, which leaves 9 free cells where 18 are needed, so the ground
    // there becomes unwalkable.
    rcFilterWalkableLowHeightSpans(&context, kHeightCells, *field);

    const auto open = Own(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const auto contours = Own(rcAllocContourSet(), rcFreeContourSet);
    const auto mesh = Own(rcAllocPolyMesh(), rcFreePolyMesh);
    // Each step reads the result of the one before, and the chain stops at the first failure or
    // empty result. Eroding comes before the regions so that polygons keep a walker's radius away
    // from obstacles, and the border is left out of the regions so that they end at the tile's
    // edge. Six is the most vertices that Detour accepts in a polygon.
    const bool built = rcBuildCompactHeightfield(&context, kHeightCells, kClimbCells, *field, *open) &&
                       open->spanCount > 0 &&
                       rcErodeWalkableArea(&context, RoundToInt(INavMesh::kWalkerRadius / kCellSize), *open) &&
                       rcBuildRegionsMonotone(&context, *open, kBorderCells, 16, 400) &&
                       rcBuildContours(&context, *open, 1, 0, *contours) && contours->nconts > 0 &&
                       rcBuildPolyMesh(&context, *contours, 6, *mesh) && mesh->npolys > 0;
    return built ? Pack(x, z, *mesh) : TileData();
}

} // namespace tb
