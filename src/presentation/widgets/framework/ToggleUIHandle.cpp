/*
 * Keeps a switch's pictures, knob position and actions in step with isOn; Init places the knob
 * without a slide, and a click flips the state, redraws and then runs the matching action.
 */
#include "presentation/widgets/framework/ToggleUIHandle.h"

namespace tb {

void ToggleUIHandle::Init(std::function<void()> whenOn, std::function<void()> whenOff, bool on) {
    actionOn = std::move(whenOn);
    actionOff = std::move(whenOff);
    isOn = on;
    clickBtn->onClick.Connect(this, &ToggleUIHandle::OnClickChoice);
    IsOnHandleUI(isOn, false);
}

void ToggleUIHandle::IsOnHandleUI(bool on, bool isAnim) {
    constexpr float kSlideTime = 0.3f;
    farmeBG->SetSprite(on ? onFarmeSpr : offFarmeSpr);
    choiceImg->SetSprite(on ? onChoiceSpr : offChoiceSpr);
    Object& knob = choiceImg->Owner();
    const Vec3 mark = (on ? onPosTrans : offPosTrans)->Position();
    // A slide left from an earlier click would go on moving the knob toward the old mark.
    knob.KillTweens();
    if (isAnim)
        knob.TweenPosition(mark, kSlideTime);
    else
        knob.SetPosition(mark);
}

void ToggleUIHandle::OnClickChoice() {
    isOn = !isOn;
    IsOnHandleUI(isOn, true);
    if (const std::function<void()> action = isOn ? actionOn : actionOff)
        action();
}

} // namespace tb
