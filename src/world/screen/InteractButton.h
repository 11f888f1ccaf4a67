#pragma once

#include "platform/ui/Control.h"

namespace tb {
class LocalizedText;
class Text;
} // namespace tb

namespace tb::Veltro {

/// An on-screen action button, with a press and a release action. With a keyboard it shows the key that does the same.
class InteractButton final : public Control {
public:
    Ref<LocalizedText> m_Label;
    Ref<Text> m_Key;
    std::string m_LabelKey;   // its usual entry of the table "Hints"
    std::string m_ActionName; // its usual input action

    std::function<void()> actionPointDown;
    std::function<void()> actionPointUp;

    void AddListener(std::function<void()> pointDown, std::function<void()> pointUp);
    /// What is left empty goes back to the usual.
    void Caption(std::string_view labelKey, std::string_view actionName = {});
    /// Releases what a press began when the button vanished under the finger, so that nothing stays held.
    void FinishLostPress();

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerCancel() override;

    std::function<void()> m_OwedRelease;
    bool m_PressLost = false;
};

} // namespace tb::Veltro
