#pragma once

#include "platform/scene/Component.h"

// The small settings panel that the HUD opens on a touch screen.
namespace tb {

class Button;
class EscapeMenuManager;
class LocalizedText;
class Slider;
class Text;

/// Steps through the quality levels.
class Graphics final : public Component {
public:
    Ref<LocalizedText> txtGraphics;
    Ref<Button> btnLeft;
    Ref<Button> btnRight;
    int indexQuality = 0;

    void SwitchGraphics(int quality);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Step(int direction);
};

/// The look speed of this run; it is not saved.
class Sensitivity final : public Component {
public:
    Ref<Text> txtSensitivity;
    Ref<Slider> slider;

    /// The touch look's multiplier, which is not saved.
    void OnvalueChangeSlider(float sensitivity);
    /// Sets the saved sensitivity instead.
    void SetSensitivityValueChange(float sensitivity);

private:
    void Start() override;
    void Show(float sensitivity) const;
};

/// The panel's OK button: closes the panel and saves, after an interstitial if one is due.
class SettingTND final : public Component {
public:
    Ref<Button> btnOK;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClickOK();
};

/// The HUD's settings button.
class Ingame final : public Component {
public:
    Ref<EscapeMenuManager> escapeMenuManager;
    Ref<Button> btnSetting;

    void OnclickSetting();
    /// Hides the action buttons for throwing, placing, taking, selling and pricing.
    void CheckBtn();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tb
