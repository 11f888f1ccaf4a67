#pragma once

#include "platform/scene/Component.h"

namespace tb {

class LocalizedText;
class Text;

/// The clock on the HUD.
class TimeText final : public Component {
public:
    Ref<Text> m_TimeText;

    void UpdateTimeText();

private:
    void Start() override;
};

/// The day's number on the HUD.
class DayText final : public Component {
public:
    Ref<LocalizedText> m_DayText;

    void UpdateDayText();

private:
    void Start() override;
};

/// The device's own date, on the computer's desktop.
class SystemDate final : public Component {
public:
    Ref<Text> m_DateText;
    float m_UpdateInterval = 60; // seconds of real time

    void UpdateDate();

private:
    void OnEnable() override { StartRoutine(KeepUpdating()); }
    Routine KeepUpdating();
};

} // namespace tb
