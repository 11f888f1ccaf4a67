/*
 * Runs one action on press and one on release, and makes sure that a press that began something
 * also ends it. `OnPointerDown` puts the matching release aside in `m_OwedRelease`; `OnPointerUp`
 * runs it, or `FinishLostPress` does after a cancelled touch.
 */
#include "world/screen/InteractButton.h"

#include "foundation/helpers/Extensions.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Text.h"
#include "world/hints/InteractionHintsManager.h"

namespace tb::Veltro {
namespace {

// By value, since an action may replace itself.
void Run(std::function<void()> action) {
    if (action)
        action();
}

} // namespace

void InteractButton::AddListener(std::function<void()> pointDown, std::function<void()> pointUp) {
    actionPointDown = std::move(pointDown);
    actionPointUp = std::move(pointUp);
}

void InteractButton::Caption(std::string_view labelKey, std::string_view actionName) {
    m_Label->SetEntry({InteractionHintsManager::kTable, labelKey.empty() ? m_LabelKey : std::string(labelKey)});
    m_Key->SetText(Extensions::ToSprite(Input::Action(actionName.empty() ? m_ActionName : actionName).DisplayText()));
}

void InteractButton::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    // A cancelled press may not be settled yet, and its release would be overwritten below.
    FinishLostPress();
    // Stored before the press runs, since that may install other actions; the release must match
    // this press.
    m_OwedRelease = actionPointDown ? actionPointUp : nullptr;
    Run(actionPointDown);
}

void InteractButton::OnPointerUp(const Pointer& pointer) {
    Control::OnPointerUp(pointer);
    Log::Info("======== OnPointerUp");
    // An owed release runs even if the pointer has left the button, or the action would never end.
    if (m_OwedRelease)
        Run(std::exchange(m_OwedRelease, nullptr));
    else if (pointer.inside)
        Run(actionPointUp);
}

void InteractButton::OnPointerCancel() {
    Control::OnPointerCancel();
    Log::Info("======== OnCancel");
    m_PressLost = true;
}

void InteractButton::FinishLostPress() {
    if (std::exchange(m_PressLost, false))
        Run(std::exchange(m_OwedRelease, nullptr));
}

} // namespace tb::Veltro
