#pragma once

#include "platform/scene/Object.h"

namespace tb {

class MoneyEffectController;

/// A screen for the reward fly effects, in front of the report and the popups, as a child of `parent`.
MoneyEffectController& BuildFlyEffects(Object& parent);

} // namespace tb
