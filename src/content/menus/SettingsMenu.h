#pragma once

#include "platform/scene/Object.h"

namespace tb {

class SettingsMenuManager;

/// The root "Settings".
SettingsMenuManager& BuildSettingsMenu();
/// The root "Touch Settings". Answers its panel, which is hidden.
Object& BuildTouchSettings();

} // namespace tb
