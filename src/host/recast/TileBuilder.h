#pragma once

#include "platform/navigation/INavMesh.h"

namespace tb {

inline constexpr float kCellSize = 0.1f;
inline constexpr int kTileCells = 48;
inline constexpr int kBorderCells = 6; // the walker's radius and a few more, which a tile must see of its neighbours
inline constexpr float kTileSize = kCellSize * kTileCells;
inline constexpr float kTileMargin = kCellSize * kBorderCells;

/// Allocated by Detour; null for a tile with nothing to walk on.
struct TileData {
    unsigned char* bytes = nullptr;
    int size = 0;
};

TileData BuildTile(int x, int z, std::span<const INavMesh::Footprint> ground,
                   std::span<const INavMesh::Footprint> obstacles);

} // namespace tb
