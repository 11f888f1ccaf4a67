#pragma once

#include "platform/scene/SceneSingleton.h"

namespace tb {

/// Takes furniture from its pools. An id that the catalogue lacks gives an empty handle.
class FurnitureGenerator final : public SceneSingleton<FurnitureGenerator> {
public:
    Ref<Object> SpawnFurniture(int id, Vec3 position, Quat rotation, Ref<Object> parent);
    /// Facing the player, under the generator.
    Ref<Object> SpawnFurniture(int id, Vec3 position);

    static Quat FacingPlayer();
};

} // namespace tb
