#pragma once

#include "platform/scene/Scenes.h"

namespace tb {

/// The store, the street and everyone in them.
SceneDefinition MainScene();

} // namespace tb
