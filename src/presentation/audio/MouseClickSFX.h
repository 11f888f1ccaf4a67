#pragma once

#include "presentation/audio/SFXManager.h"

namespace tb {

/// The click of a button. It is silent in a scene without sounds.
class MouseClickSFX final : public Component {
public:
    void Click() {
        if (const Ref<SFXManager> sounds = SFXManager::Instance())
            sounds->PlayMouseClickSFX();
    }
};

} // namespace tb
