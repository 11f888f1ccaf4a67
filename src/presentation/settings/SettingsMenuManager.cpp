/*
 * Ties the menu's controls, the settings container and the running game together. OnCreate picks
 * the container and applies the language; Start then runs LoadSettings, which applies the rest and
 * fills the controls. After that each setter both applies its value and stores it in m_Settings,
 * so SaveSettings has nothing to collect.
 */
#include "presentation/settings/SettingsMenuManager.h"

#include "foundation/save/SaveManager.h"
#include "platform/core/Application.h"
#include "platform/drawing/Quality.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "presentation/menus/MenuSave.h"
#include "presentation/settings/CameraSettings.h"

namespace tb {
namespace {

/// A saved number may have been edited to anything.
float Within(const Slider& slider, float value) { return std::clamp(value, slider.MinValue(), slider.MaxValue()); }

} // namespace

// The language cannot wait for the first frame: other components build their texts before then.
void SettingsMenuManager::OnCreate() {
    const Ref<SaveManager> save = SaveManager::Instance();
    // The pointer is shared with the SaveManager, so the setters edit the very container that gets
    // saved. Without a SaveManager a fresh container stands in, and the setters still have
    // somewhere to write.
    m_Settings = save ? save->Settings : std::make_shared<SaveContainers::SettingsContainer>();
    SetLanguage(m_Settings->LanguageSetting);
}

void SettingsMenuManager::LoadSettings() {
    SetQuality(m_Settings->QualitySetting);
    SetFullscreen(m_Settings->FullScreen);
    if (m_Settings->ResolutionSetting < 0)
        m_Settings->ResolutionSetting = int(m_Resolutions.size()) - 1;
    // Called directly, because InvertYAxis and InvertXAxis act only on a change and the stored
    // flags would equal themselves.
    ApplyInversion();
    SetSensitivity(Within(*m_MouseSensitivitySetting, m_Settings->MouseSensitivity));
    SetFOV(Within(*m_FOVSetting, float(m_Settings->FOV)));
    ShowSettings();
}

void SettingsMenuManager::ShowSettings() {
    // The quiet setters keep the controls from reporting these values back as if the player had
    // changed them.
    m_QualitySetting->SetValueWithoutNotify(m_Settings->QualitySetting);
    m_FullscreenToggle->SetIsOnWithoutNotify(m_Settings->FullScreen);
    if (m_ResolutionSetting)
        m_ResolutionSetting->SetValueWithoutNotify(m_Settings->ResolutionSetting);
    // Taken from Localization and not from the container, so the dropdown shows the language that
    // is really selected.
    m_LanguageSetting->SetValueWithoutNotify(Localization::SelectedIndex());
    m_InvertYAxisToggle->SetIsOnWithoutNotify(m_Settings->InvertYAxis);
    m_InvertXAxisToggle->SetIsOnWithoutNotify(m_Settings->InvertXAxis);
    m_MouseSensitivitySetting->SetValueWithoutNotify(m_Settings->MouseSensitivity);
    m_FOVSetting->SetValueWithoutNotify(float(m_Settings->FOV));
}

void SettingsMenuManager::SetEnable(bool enable) {
    if (enable)
        ShowSettings(); // the touch panel edits the same values
    m_Menu->SetActive(enable);
}

void SettingsMenuManager::SetQuality(int qualityIndex) {
    // The index may come straight from the save, so it is clamped before it is cast to Quality: -2
    // becomes 0.
    m_Settings->QualitySetting = std::clamp(qualityIndex, 0, kQualityLevels - 1);
    tb::SetQuality(Quality(m_Settings->QualitySetting));
}

void SettingsMenuManager::SetFullscreen(bool fullscreen) {
    Application::Current().fullScreen = m_Settings->FullScreen = fullscreen;
}

void SettingsMenuManager::SetLanguage(int languageIndex) {
    // The exchange returns the old flag, so a call made while SelectLocale is still at work leaves
    // at once. The flag must be cleared again on the way out, or no later change would get
    // through.
    if (std::exchange(m_ChangingLocale, true))
        return;
    if (Localization::SelectLocale(languageIndex))
        m_Settings->LanguageSetting = languageIndex;
    m_ChangingLocale = false;
}

void SettingsMenuManager::SetSensitivity(float sensitivity) {
    m_Settings->MouseSensitivity = sensitivity;
    m_SensitivityText->SetText(fmt::format("{:.2f}", sensitivity));
    Input::Action("Look").ApplyParameterOverride("scaleVector2:x", sensitivity);
    Input::Action("Look").ApplyParameterOverride("scaleVector2:y", sensitivity);
}

void SettingsMenuManager::InvertYAxis(bool invert) {
    // The exchange stores the new flag and returns the old one; setting the same value again does
    // not touch the input action.
    if (std::exchange(m_Settings->InvertYAxis, invert) != invert)
        ApplyInversion();
}

void SettingsMenuManager::InvertXAxis(bool invert) {
    if (std::exchange(m_Settings->InvertXAxis, invert) != invert)
        ApplyInversion();
}

// Pitch counts downwards, so it is the usual way of looking that needs y inverted.
void SettingsMenuManager::ApplyInversion() const {
    Input::Action("Look").ApplyParameterOverride("invertVector2:invertY", m_Settings->InvertYAxis ? 0 : 1);
    Input::Action("Look").ApplyParameterOverride("invertVector2:invertX", m_Settings->InvertXAxis ? 1 : 0);
}

void SettingsMenuManager::SetFOV(float fov) {
    // The container and the label hold whole numbers: 72.8 is kept and shown as 72, while the
    // camera gets 72.8.
    m_Settings->FOV = int(fov);
    m_FOVText->SetText(std::to_string(m_Settings->FOV));
    if (const Ref<CameraSettings> camera = CameraSettings::Instance())
        camera->SetFOV(fov);
}

void SettingsMenuManager::SaveSettings() { SaveFromMenu(); }

} // namespace tb
