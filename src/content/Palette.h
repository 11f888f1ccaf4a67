/*
 * Names the colours that the content's meshes and signs share, as compile-time constants. Other
 * constants are derived from them with Darker and Lighter, so a change here also moves those
 * shades.
 */
#pragma once

#include "platform/core/Color.h"

/// The one palette of the store, the street and the screens.
namespace tb::Palette {

inline constexpr Color kTeal = Color::Hex(0x1F9E8F); // the store's own colour
inline constexpr Color kDeepTeal = Color::Hex(0x14625E);
inline constexpr Color kMint = Color::Hex(0xCDEDE3);
inline constexpr Color kCream = Color::Hex(0xFFF6E5);
inline constexpr Color kPaper = Color::Hex(0xFFFFFF);
inline constexpr Color kSand = Color::Hex(0xE9DCC3);
inline constexpr Color kSun = Color::Hex(0xFFC23D);
inline constexpr Color kOrange = Color::Hex(0xF58A3C);
// The closed face of the store's sign is a darker shade of this, and the open face one of kLeaf.
inline constexpr Color kCoral = Color::Hex(0xE8564E);
inline constexpr Color kLeaf = Color::Hex(0x4CAF5A);
inline constexpr Color kSky = Color::Hex(0x4A9FE3);
inline constexpr Color kIce = Color::Hex(0xD6EEFA);
inline constexpr Color kPlum = Color::Hex(0x8661B5);
inline constexpr Color kBrick = Color::Hex(0xC4694A);
inline constexpr Color kWood = Color::Hex(0xC8935A);
inline constexpr Color kDarkWood = Color::Hex(0x7C5334);
// Box walls use it as it is; their inside and print are darker shades of it.
inline constexpr Color kCardboard = Color::Hex(0xD2A46C);
inline constexpr Color kCloud = Color::Hex(0xEEF1F3);
inline constexpr Color kSteel = Color::Hex(0xB4BEC6);
inline constexpr Color kSlate = Color::Hex(0x5E6B78);
inline constexpr Color kInk = Color::Hex(0x24303A);

} // namespace tb::Palette
