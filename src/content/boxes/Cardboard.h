#pragma once

#include "platform/drawing/Mesh.h"
#include "world/catalogue/BoxSize.h"

namespace tb {

struct FurnitureSO;
struct ProductSO;

/// The meshes of product boxes. Each is made once, so that all boxes of a size draw together.
namespace Cardboard {

inline constexpr float kFlapThickness = 0.004f;

/// The floor and the four walls, standing on the origin.
MeshPtr Body(BoxSize size);
/// A unit square that reaches along +z from a hinge on the x axis; scale it to fit. A taped one has half a strip of
/// tape along its free edge.
MeshPtr Flap(bool taped);
/// A sticker with the product's icon for every side of its box.
MeshPtr Stickers(const ProductSO& product);
MeshPtr FurnitureStickers(const FurnitureSO& furniture);

} // namespace Cardboard
} // namespace tb
