#pragma once

#include "platform/core/Math.h"

/// Where the parts of a counter are, in metres of its own space. The cashier looks along +z, with the belt on the left.
/// From the counter's view the lower right stays free of anything that matters, because the payment panels open there.
namespace tb::CounterLayout {

inline constexpr float kTop = 0.9f;
inline constexpr Vec3 kBodySize{2.5f, kTop, 0.66f};

inline constexpr float kBeltCell = 0.1f;
inline constexpr int kBeltCellsAcross = 5;
inline constexpr int kBeltVisibleLines = 8;
inline constexpr float kBeltFront = -0.38f; // x of the end nearest the scanner
inline constexpr float kBeltTop = kTop + 0.012f;

inline constexpr Vec3 kProductScreen{-0.76f, 1.43f, 0.27f};
inline constexpr Vec2 kProductScreenSize{0.78f, 0.48f};
inline constexpr Vec3 kRegisterScreen{0.76f, 1.4f, 0.17f};
inline constexpr Vec2 kRegisterScreenSize{0.56f, 0.38f};
// A screen faces its frame's -z.
inline const Quat kProductScreenTurn = Euler(22, -4, 0);
inline const Quat kRegisterScreenTurn = Euler(22, 5, 0);

inline constexpr Vec3 kTerminal{0.29f, kTop + 0.075f, -0.1f};
inline constexpr Vec2 kTerminalFace{0.15f, 0.22f};
inline const Quat kTerminalTurn = Euler(58, 8, 0);

inline constexpr Vec3 kDrawer{-0.12f, 0.79f, -0.18f}; // the middle of its floor, when shut
inline constexpr Vec3 kDrawerSize{0.66f, 0.055f, 0.3f};
inline constexpr float kDrawerTravel = 0.3f;

inline constexpr Vec3 kNoteStack{-0.04f, kTop + 0.008f, 0.12f};
inline constexpr Vec3 kCoinStack{0.13f, kTop + 0.008f, 0.12f};
inline constexpr Vec3 kBag{0.92f, kTop, -0.13f};
inline constexpr Vec3 kClosedSign{-0.8f, kBeltTop, 0};

inline constexpr Vec3 kView{0.02f, 1.74f, -1.24f};
inline constexpr Vec3 kCashier{-0.12f, 0, -0.66f};
inline constexpr Vec3 kHeadOfLine{0.2f, 0, 0.72f};

} // namespace tb::CounterLayout
