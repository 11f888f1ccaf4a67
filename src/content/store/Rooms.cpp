/*
 * Builds the inside of the store: the outer shell, the floors, and the walls between rooms that
 * are open and rooms that are not. Walls do two jobs: Raise puts them on an object, while Clad and
 * the decorations go into a MeshKit that is drawn as one mesh. AddPartitions finds the edges a
 * closed room shares with the rooms before it and walls up each one. The front wall is left to
 * AddShopFront.
 */
#include "content/Palette.h"
#include "content/store/Solids.h"
#include "content/store/StoreLayout.h"
#include "content/store/StoreParts.h"
#include "platform/drawing/MeshRenderer.h"
#include "platform/drawing/Noise.h"
#include "platform/drawing/Painter.h"
#include "platform/physics/Collider.h"

namespace tb {
namespace {

using namespace StoreLayout;
using Along = Wall::Along;

constexpr Vec2 kFloorStrip{6, 1}; // every room is a whole number of these
constexpr float kDoorHeight = 2.4f;
constexpr float kSlabDepth = 0.03f; // below the floors

/// White, with a joint round its edge.
TexturePtr MakeTile(float jointPixels, float jointShade) {
    const auto paint = [=](Painter& painter) {
        painter.Shade([&](Vec2 pixel) { return kWhite.Darker(0.025f * TilingNoise(pixel / painter.Size(), 24)); })
            .Frame(painter.Area(), 0, jointPixels, kBlack.WithAlpha(jointShade));
    };
    return Texture::Generate(128, 128, paint, Texture::Wrap::Repeat);
}

// The tile size must divide both sides of the strip. At 0.5 there are 12 by 2 tiles, both even, so
// the checker pattern runs on unbroken from strip to strip. The origin is the strip's corner,
// which lets AddFloor place strips by their lowest x and z.
MeshPtr MakeFloorStrip(float tileSize, Color even, Color odd) {
    const TexturePtr tile = MakeTile(1.2f, 0.16f);
    const glm::ivec2 count = kFloorStrip / tileSize;
    MeshKit kit;
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 center = (Vec2(column, row) + 0.5f) * tileSize;
            kit.Quad({{center.x, 0, center.y}, Euler(-90, 0, 0)}, Vec2(tileSize),
                     Finish::Tiled(tile, tileSize, (row + column) % 2 ? odd : even));
        }
    }
    return kit.Build();
}

const WallStyle& StyleOf(RoomKind kind) { return kind == RoomKind::Sales ? SalesFloorStyle() : StorageStyle(); }

void Decorate(MeshKit& kit, const Wall& wall, float side, RoomKind kind) {
    wall.Clad(kit, side, StyleOf(kind));
    if (kind == RoomKind::Sales)
        AddFrieze(kit, wall, side);
}

struct Partition {
    Wall wall;
    // 1 or -1: the direction across the wall, along its axis, in which the open room lies.
    float openSide;
};

// Finds the wall between two rooms that share an edge. Rooms that are apart, overlap or touch at a
// corner give nothing. The edges must have exactly the same coordinate, since the test is for a
// size of 0.
std::optional<Partition> Between(Rect closed, Rect open) {
    // A little past the corner, so that two partitions meet with no gap and neither shows through the other.
    constexpr float kOverlap = kWallThickness / 2 - 0.002f;
    // A closed room from (0, 8) to (6, 12) and an open one from (0, 0) to (6, 8) share (0, 8) to
    // (6, 8). That has no depth, so the wall runs along x at z = 8, with the open side at -1.
    const Rect shared{glm::max(closed.min, open.min), glm::min(closed.max, open.max)};
    const Vec2 side = glm::sign(open.Center() - closed.Center());
    if (shared.Size().y == 0 && shared.Size().x > 0)
        return Partition{{Along::X, shared.min.y, shared.min.x - kOverlap, shared.max.x + kOverlap}, side.y};
    if (shared.Size().x == 0 && shared.Size().y > 0)
        return Partition{{Along::Z, shared.min.x, shared.min.y - kOverlap, shared.max.y + kOverlap}, side.x};
    return std::nullopt;
}

void AddPartition(MeshKit& kit, const Partition& partition, RoomKind kind) {
    const auto& [wall, side] = partition;
    Decorate(kit, wall, side, kind);
    // The back gets the same style but not the frieze, which Decorate adds to the open side alone.
    wall.Clad(kit, -side, StyleOf(kind));
    // Covers the top centimetre of the wall, just under the ceiling.
    const Bounds cap = wall.Through({{wall.from, kCeilingHeight - 0.01f}, {wall.to, kCeilingHeight}}, kWallThickness);
    kit.Block(cap.min, cap.max, Palette::kCloud);

    const float middle = (wall.from + wall.to) / 2;
    AddGrowthNotice(kit, wall.OnFace(side, {middle, 2.25f}));
    // Two posters, 2 m either side of the middle, and only on long sales walls. The number depends
    // on where the wall stands: with the middle at 3 and the wall at 8, they are 11 and 13.
    for (const float offset : {-2.0f, 2.0f}) {
        if (kind == RoomKind::Sales && wall.to - wall.from > 6.5f)
            AddPoster(kit, wall.OnFace(side, {middle + offset, 1.85f}), int(middle + wall.at + offset / 2 + 1));
    }
}

void AddCeilingAndSlab(MeshKit& kit, Object& shell) {
    const Vec2 size = kStoreFootprint.Size();
    const Vec3 center(kStoreFootprint.Center().x, 0, kStoreFootprint.Center().y);
    kit.Grid({center + kUp * kCeilingHeight, Euler(90, 0, 0)}, size - 0.18f, 1.5f,
             Finish::Tiled(MakeTile(1.5f, 0.1f), 1, Palette::kPaper).Glowing(0.12f));
    // Four metres thick and centred two above the ceiling, so its underside is exactly at ceiling
    // height.
    shell.Add<BoxCollider>(Vec3(size.x, 4, size.y), center + kUp * (kCeilingHeight + 2));
    // The top lies kSlabDepth below zero, level with the slab that AddBareSlab draws.
    shell.Add<BoxCollider>(Vec3(size.x, 1, size.y), center - kUp * (0.5f + kSlabDepth));
}

} // namespace

void AddShell(Object& store) {
    const auto [min, max] = kStoreFootprint;
    const float split = kStorageDoor.x;
    // Openings are given in the wall's own terms: distance along it, here z, then height.
    const Rect doorway{{kStorageDoor.z - kStorageDoorWidth / 2, 0},
                       {kStorageDoor.z + kStorageDoorWidth / 2, kDoorHeight}};
    const Wall divider{Along::Z, split, min.y, max.y, {doorway}};
    const Wall left{Along::Z, min.x, min.y, max.y};
    const Wall right{Along::Z, max.x, min.y, max.y};
    const Wall storageBack{Along::X, max.y, min.x, split};
    const Wall salesBack{Along::X, max.y, split, max.x};

    Object& shell = store.AddChild("Shell");
    for (const Wall* wall : {&divider, &left, &right, &storageBack, &salesBack})
        wall->Raise(shell);

    MeshKit kit;
    // The divider is decorated twice: side 1 faces +x, the sales floor, and side -1 the storage
    // room.
    Decorate(kit, divider, 1, RoomKind::Sales);
    Decorate(kit, divider, -1, RoomKind::Storage);
    Decorate(kit, left, 1, RoomKind::Storage);
    Decorate(kit, storageBack, -1, RoomKind::Storage);
    Decorate(kit, right, -1, RoomKind::Sales);
    Decorate(kit, salesBack, -1, RoomKind::Sales);
    divider.FrameOpenings(kit, Palette::kDeepTeal);
    // The numbers start one higher on each wall, so the walls do not repeat the same row.
    for (int i = 0; i < 4; ++i) {
        AddPoster(kit, divider.OnFace(1, {5.2f + 4 * float(i), 1.85f}), i);
        AddPoster(kit, right.OnFace(-1, {4 + 4 * float(i), 1.85f}), i + 1);
        AddPoster(kit, salesBack.OnFace(-1, {-3 + 4 * float(i), 1.85f}), i + 2);
    }
    AddCeilingAndSlab(kit, shell);
    shell.Add<MeshRenderer>(kit.Build());
}

Object& AddFloor(Object& parent, RoomKind kind, Rect area) {
    static const MeshPtr tiles = MakeFloorStrip(0.5f, Color::Hex(0xE9E2D3), Color::Hex(0xCFDAD0));
    static const MeshPtr concrete = MakeFloorStrip(1, Color::Hex(0xB6BBBD), Color::Hex(0xB2B7BA));
    Object& floor = AddGround(parent, kind == RoomKind::Sales ? "Floor" : "Storage Floor", area);
    // Strips are laid from the lowest corner, so an area that is not a whole number of strips
    // would be overrun at its far edges.
    for (float z = area.min.y; z < area.max.y; z += kFloorStrip.y) {
        for (float x = area.min.x; x < area.max.x; x += kFloorStrip.x)
            floor.AddChild("Tiles", {x, 0, z}).Add<MeshRenderer>(kind == RoomKind::Sales ? tiles : concrete);
    }
    return floor;
}

Object& AddPartitions(Object& parent, RoomKind kind, Rect area, std::span<const Rect> earlier) {
    Object& walls = parent.AddChild("Walls");
    MeshKit kit;
    for (const Rect& open : earlier) {
        // A room that shares no edge with this one is skipped. Each wall found goes on the same
        // object, so they can be handled together.
        if (const std::optional<Partition> partition = Between(area, open)) {
            partition->wall.Raise(walls);
            AddPartition(kit, *partition, kind);
        }
    }
    walls.Add<MeshRenderer>(kit.Build());
    return walls;
}

Object& AddBareSlab(Object& parent, Rect area) {
    static const MeshPtr slab = MeshKit().Quad({{}, Euler(-90, 0, 0)}, {1, 1}, Palette::kSteel.Darker(0.2f)).Build();
    Object& object = parent.AddChild("Slab", {area.Center().x, -kSlabDepth, area.Center().y});
    // One shared quad of 1 by 1 is stretched to the size of the area.
    object.SetLocalScale({area.Size().x, 1, area.Size().y});
    object.Add<MeshRenderer>(slab);
    return object;
}

} // namespace tb
