#pragma once

#include "content/ui/Widget.h"

namespace tb {

/// Cards for native ads, to be placed on a screen. Each shows nothing until an ad has loaded.
Kit::Widget<UiRect> BuildSmallNativeAd(Object& parent);
Kit::Widget<UiRect> BuildLargeNativeAd(Object& parent);

} // namespace tb
