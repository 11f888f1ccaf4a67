/*
 * Declares the scene that shows the main menu.
 */
#pragma once

#include "platform/scene/Scenes.h"

namespace tb {

SceneDefinition MainMenuScene();

} // namespace tb
