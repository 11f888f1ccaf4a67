#pragma once

#include "platform/scene/Scenes.h"

namespace tb {

/// The first scene of a launch: the `GameController`, and the view that loads the store.
SceneDefinition LoadingScene();

} // namespace tb
