#pragma once

#include "content/Palette.h"
#include "platform/ui/Text.h"

namespace tb {

/// Which screen is in front of which.
namespace SortingOrder {
inline constexpr int kTouchControls = 0;
inline constexpr int kHud = 100;
inline constexpr int kPanels = 200;
inline constexpr int kNotices = 300;
inline constexpr int kTutorial = 400;
inline constexpr int kModal = 500;
inline constexpr int kReport = 600;
inline constexpr int kPause = 700;
inline constexpr int kPopups = 800;
inline constexpr int kOverPopups = 2000; // however many are stacked
inline constexpr int kDropdownList = 8900;
inline constexpr int kAds = 9000;
} // namespace SortingOrder

/// The colours, measures and type scale of every screen.
namespace Theme {

inline constexpr Color kPrimary = Palette::kTeal;
inline constexpr Color kSecondary = Palette::kMint;
inline constexpr Color kAccent = Palette::kSun;
inline constexpr Color kDanger = Palette::kCoral;
inline constexpr Color kGain = Color::Hex(0x2E9447); // dark enough to read on a card
inline constexpr Color kLoss = Color::Hex(0xD63F38);
inline constexpr Color kCard = Palette::kPaper;
inline constexpr Color kWell = Palette::kCloud; // sunken areas of a card
inline constexpr Color kLine = Color::Hex(0xD9E0E5);
inline constexpr Color kText = Palette::kInk;
inline constexpr Color kMutedText = Palette::kSlate;
inline constexpr Color kGlass = Palette::kInk.WithAlpha(0.84f); // behind white text over the world
inline constexpr Color kDim = Color::Hex(0x10262A, 0.62f);

inline constexpr float kTouchTarget = 56; // the least side of anything that is pressed
inline constexpr float kCardRadius = 22;
inline constexpr float kControlRadius = 14;
inline constexpr float kGap = 12;
inline constexpr float kPadding = 24;

inline constexpr TextStyle kDisplay{.size = 52, .bold = true, .color = kText};
inline constexpr TextStyle kTitle{.size = 34, .bold = true, .color = kText};
inline constexpr TextStyle kHeading{.size = 26, .bold = true, .color = kText};
inline constexpr TextStyle kBody{.size = 21, .color = kText};
inline constexpr TextStyle kStrong{.size = 21, .bold = true, .color = kText};
inline constexpr TextStyle kCaption{.size = 17, .color = kMutedText};

/// White or a dark ink, whichever reads on this surface.
constexpr Color TextOn(Color surface) {
    if (surface == kSecondary)
        return Palette::kDeepTeal;
    const bool light = surface.r * 0.3f + surface.g * 0.59f + surface.b * 0.11f > 0.68f;
    return light || surface.a == 0 ? kText : kWhite;
}

} // namespace Theme
} // namespace tb
