#pragma once

#include "content/products/Package.h"
#include "platform/drawing/Sprite.h"

/// What is printed on a package: the brand on its colour band, the picture and the contents. Sizes are in metres.
namespace tb::PackagePrint {

Sprite Front(const Package& package, Vec2 size);
/// The band running on from the front, and small print.
Sprite Side(const Package& package, Vec2 size);
/// A narrow face with only the brand and a small picture.
Sprite Strip(const Package& package, Vec2 size);
/// Goes once round, with the front in its middle.
Sprite Sleeve(const Package& package, float diameter, float height);
Sprite Lid(const Package& package);
/// A fruit's skin with its sticker; it goes once round.
Sprite Skin(const Package& package);
Sprite Icon(const Package& package);

} // namespace tb::PackagePrint
