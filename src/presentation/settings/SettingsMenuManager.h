#pragma once

#include "foundation/save/SaveContainers.h"
#include "platform/scene/SceneSingleton.h"

namespace tb {

class Dropdown;
class Slider;
class Text;
class Toggle;

/// The settings menu. Each setter applies its value at once and writes it into the save's container; the saved values
/// are applied when the scene starts.
class SettingsMenuManager final : public SceneSingleton<SettingsMenuManager> {
public:
    Ref<Object> m_Menu;
    Ref<Dropdown> m_QualitySetting;
    Ref<Dropdown> m_ResolutionSetting; // optional, as no choice is offered
    Ref<Dropdown> m_LanguageSetting;
    Ref<Toggle> m_FullscreenToggle;
    Ref<Toggle> m_InvertYAxisToggle;
    Ref<Toggle> m_InvertXAxisToggle;
    Ref<Slider> m_MouseSensitivitySetting;
    Ref<Slider> m_FOVSetting;
    Ref<Text> m_FOVText;
    Ref<Text> m_SensitivityText;

    std::shared_ptr<SaveContainers::SettingsContainer> m_Settings;

    bool Enable() const { return m_Menu->ActiveInHierarchy(); }
    void SetEnable(bool enable);

    void SetQuality(int qualityIndex);
    void SetFullscreen(bool fullscreen);
    void SetResolution(int /*resolutionIndex*/) {}
    void LoadResolutions() {}
    /// An index without a language is ignored.
    void SetLanguage(int languageIndex);
    void SetSensitivity(float sensitivity);
    void InvertYAxis(bool invert);
    void InvertXAxis(bool invert);
    void SetFOV(float fov);
    void SaveSettings();

private:
    void OnCreate() override;
    void Start() override { LoadSettings(); }
    void LoadSettings();
    void ShowSettings();
    void ApplyInversion() const;

    std::vector<Vec2> m_Resolutions;
    bool m_ChangingLocale = false;
};

} // namespace tb
