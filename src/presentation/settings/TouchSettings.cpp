/*
 * Runs the touch panel and the HUD button that opens it. Graphics hands its level to
 * SettingsMenuManager, which applies and stores it, while the slider handler writes to
 * FirstPersonController instead. The button handlers are connected in OnEnable and disconnected in
 * OnDisable, so reopening the panel does not connect them twice.
 */
#include "presentation/settings/TouchSettings.h"

#include "foundation/save/SaveManager.h"
#include "platform/drawing/Quality.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/menus/EscapeMenuManager.h"
#include "presentation/settings/SettingsMenuManager.h"
#include "services/ads/Interstitials.h"
#include "world/player/FirstPersonController.h"
#include "world/screen/GameScene.h"

namespace tb {

void Graphics::OnEnable() {
    btnLeft->onClick.Connect(this, [this] { Step(-1); });
    btnRight->onClick.Connect(this, [this] { Step(1); });
    // Read again at each opening, since the settings menu may have changed the level in the
    // meantime.
    SwitchGraphics(SettingsMenuManager::Instance()->m_Settings->QualitySetting);
}

void Graphics::OnDisable() {
    btnLeft->onClick.Disconnect(this);
    btnRight->onClick.Disconnect(this);
}

void Graphics::Step(int direction) {
    // SwitchGraphics ignores a level out of range and leaves indexQuality alone, so the next line
    // passes on a valid one: a step of -1 from 0 applies 0 again.
    SwitchGraphics(indexQuality + direction);
    SettingsMenuManager::Instance()->SetQuality(indexQuality);
}

void Graphics::SwitchGraphics(int quality) {
    constexpr std::array<const char*, kQualityLevels> kNames{"low", "medium", "selectorHigh"};
    if (quality < 0 || quality >= kQualityLevels)
        return;
    indexQuality = quality;
    txtGraphics->SetEntry({"Menus", kNames[quality]});
    btnLeft->SetInteractable(quality > 0);
    btnRight->SetInteractable(quality < kQualityLevels - 1);
}

void Sensitivity::Start() {
    slider->SetValue(0.5f);
    Show(slider->Value());
    // Connected after the starting value is set, so that value does not reach
    // FirstPersonController; its multiplier stays as it is until the slider changes.
    slider->onValueChanged.Connect(this, &Sensitivity::OnvalueChangeSlider);
}

void Sensitivity::OnvalueChangeSlider(float sensitivity) {
    FirstPersonController::Instance()->sensitivityAdjust = sensitivity;
    Show(sensitivity);
}

void Sensitivity::SetSensitivityValueChange(float sensitivity) {
    SettingsMenuManager::Instance()->SetSensitivity(sensitivity);
    Show(sensitivity);
}

void Sensitivity::Show(float sensitivity) const { txtSensitivity->SetText(fmt::format("{:.2f}", sensitivity)); }

void SettingTND::OnEnable() { btnOK->onClick.Connect(this, &SettingTND::OnClickOK); }

void SettingTND::OnDisable() { btnOK->onClick.Disconnect(this); }

void SettingTND::OnClickOK() {
    // The panel stays open until the callback runs. The settings themselves are already in force
    // by then; only closing and writing the save wait.
    Interstitials::ShowThen(Interstitials::kQuitPopup, this, [this] {
        Owner().SetActive(false);
        SaveManager::Instance()->Save();
    });
}

void Ingame::OnEnable() { btnSetting->onClick.Connect(this, &Ingame::OnclickSetting); }

void Ingame::OnDisable() { btnSetting->onClick.Disconnect(this); }

void Ingame::OnclickSetting() { escapeMenuManager->setting->SetActive(true); }

void Ingame::CheckBtn() {
    using enum Veltro::InteractButtonType;
    for (const Veltro::InteractButtonType type : {Throw, Place, Take, Sell, SetPrice})
        Veltro::GameScene::Current().HideButton(type);
}

} // namespace tb
