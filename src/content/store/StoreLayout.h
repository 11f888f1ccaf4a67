#pragma once

#include "platform/core/Math.h"

#include <array>

/// The ground plan, in metres. The shop front stands on z = 0 and faces the street at negative z. Every floor, the
/// pavement included, is at y = 0. A `Rect` spans x and z; walls are centred on its edges.
namespace tb::StoreLayout {

inline constexpr float kCeilingHeight = 3.4f;
inline constexpr float kWallThickness = 0.2f;

inline constexpr Rect kSalesFloor{{-6, 0}, {6, 10}};
/// In buying order.
inline constexpr std::array<Rect, 6> kSections{{
    {{-6, 10}, {6, 14}},
    {{6, 0}, {12, 7}},
    {{6, 7}, {12, 14}},
    {{-6, 14}, {0, 20}},
    {{0, 14}, {6, 20}},
    {{6, 14}, {12, 20}},
}};

inline constexpr Rect kStorageRoom{{-12, 0}, {-6, 8}};
inline constexpr std::array<Rect, 4> kStorageSections{{
    {{-12, 8}, {-6, 11}},
    {{-12, 11}, {-6, 14}},
    {{-12, 14}, {-6, 17}},
    {{-12, 17}, {-6, 20}},
}};

inline constexpr Rect kPavement{{-40, -4.5f}, {40, 0}};
inline constexpr Rect kRoad{{-60, -11.5f}, {60, -4.5f}};
inline constexpr Rect kFarPavement{{-40, -14.5f}, {40, -11.5f}};

inline constexpr Vec3 kEntrance{-1.5f, 0, 0};
inline constexpr float kEntranceWidth = 2.2f;
/// In the wall between the sales floor and the storage room.
inline constexpr Vec3 kStorageDoor{-6, 0, 3.4f};
inline constexpr float kStorageDoorWidth = 1.6f;

/// Where the pieces of a new game stand. The strip from the entrance to the storage door stays clear.
inline constexpr Rect kCheckoutZone{{0, 0.6f}, {5.9f, 6.4f}};
inline constexpr Rect kAisleZone{{-5.9f, 4.8f}, {-0.4f, 9.9f}};
inline constexpr Rect kChilledZone{{-0.4f, 7.4f}, {5.9f, 9.9f}};

/// The desk's centre. Its screen faces +x.
inline constexpr Vec3 kComputer{-5.4f, 0, 1.3f};
/// On a solid pier of the shop front, left of the entrance as seen from the street. The sign is seen from both sides.
inline constexpr Vec3 kStoreSign{-3.2f, 1.6f, 0};
inline constexpr Vec3 kLightSwitch{-3.9f, 1.3f, 0.1f};

inline constexpr Vec3 kPlayerStart{-1.5f, 0, -3.6f};
inline constexpr Vec3 kDeliveryPoint{-5, 0, -1.2f};
inline constexpr Vec3 kTrashBin{1.4f, 0, -0.7f};

} // namespace tb::StoreLayout
