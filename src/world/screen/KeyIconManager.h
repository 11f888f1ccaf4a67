#pragma once

#include "foundation/helpers/Extensions.h"
#include "platform/drawing/Sprite.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Text.h"

namespace tb {

struct KeyIcon {
    std::string Path;
    Sprite Icon;
};

/// Writes the key of the interaction action into a label, in the player's language.
class KeyIconManager final : public Component {
public:
    Ref<Text> interactionText;

private:
    void Start() override {
        Localization::OnLocaleChanged().Connect(this, &KeyIconManager::Write);
        Write();
    }

    void Write() {
        const std::string key = Extensions::ToSprite(Input::Action("Interaction").DisplayText());
        interactionText->SetText(Localization::Get({"HUD", "interactionKey"}, {key}));
    }
};

} // namespace tb
