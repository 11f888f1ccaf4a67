#pragma once

#include "foundation/helpers/Extensions.h"
#include "platform/drawing/Sprite.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

namespace tb {

struct KeyIcon {
    std::string Path;
    Sprite Icon;
};

/// Writes the key of the interaction action into a label.
class KeyIconManager final : public Component {
public:
    Ref<Text> interactionText;

private:
    void Start() override {
        interactionText->SetText(Extensions::ToSprite(Input::Action("Interaction").DisplayText()) + " interaction");
    }
};

} // namespace tb
