#pragma once

#include "platform/ui/UiRect.h"
#include "playtest/Playtest.h"

namespace tb {

/// Brings the middle of a control into the window of the list that holds it, by the wheel or by dragging.
void ScrollTo(Playtest& game, UiRect& control);

} // namespace tb
