#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace tb {

/// A two-state switch made of pictures, whose knob slides between two marks.
class ToggleUIHandle final : public Component {
public:
    Ref<Image> farmeBG;
    Sprite onFarmeSpr, offFarmeSpr;
    Ref<Image> choiceImg;
    Sprite onChoiceSpr, offChoiceSpr;
    Ref<Object> onPosTrans, offPosTrans; // the knob takes their positions
    Ref<Button> clickBtn;
    bool isOn = false;

    void Init(std::function<void()> whenOn, std::function<void()> whenOff, bool on);
    void IsOnHandleUI(bool on, bool isAnim);
    void OnClickChoice();

private:
    std::function<void()> actionOn;
    std::function<void()> actionOff;
};

} // namespace tb
