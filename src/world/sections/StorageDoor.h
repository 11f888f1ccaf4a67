#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// The leaf of the storage room's street door. It stands open once the room is bought.
class StorageDoor final : public Component {
public:
    static constexpr Vec3 kOpenAngles{0, -94, 0};

    void Open() { Owner().SetLocalEuler(kOpenAngles); }

private:
    void Start() override;
};

} // namespace tb
