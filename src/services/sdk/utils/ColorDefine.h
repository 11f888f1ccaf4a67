/*
 * Constant tints for `LogUtils`, whose `Color` scales each channel by 255, rounds and clamps it,
 * so `Lima` at 0.506, 0.69, 0.118 is written as 81B01E.
 */
#pragma once

#include "platform/core/Color.h"

/// The colours of the SDK's log lines.
namespace tb::VeltroSDK::ColorDefine {

inline constexpr Color Brown{0.52f, 0.24f, 0.13f};
inline constexpr Color Lima{0.506f, 0.69f, 0.118f};
inline constexpr Color Emerald{0.275f, 0.8f, 0.384f};
inline constexpr Color Purple{0.384f, 0.275f, 0.8f};
inline constexpr Color HoiDo{0.945f, 0.224f, 0.239f};
inline constexpr Color KhaDo{0.961f, 0.098f, 0.118f};
inline constexpr Color DoDen{0.333f, 0, 0.008f};
inline constexpr Color WhiteNoAlpha{255, 255, 255, 0};

} // namespace tb::VeltroSDK::ColorDefine
