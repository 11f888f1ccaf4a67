/*
 * Writes the clock, the day's number and the device's date into their texts. The first two follow
 * the signals of DayCycleManager, while the date is refreshed on a timer of its own.
 */
#include "management/day/ClockTexts.h"

#include "management/day/DayCycleManager.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Text.h"

#include <fmt/chrono.h>

namespace tb {

void TimeText::Start() {
    DayCycleManager::Instance()->OnTimeChanged.Connect(this, &TimeText::UpdateTimeText);
    // The signal reports changes only, so the first text is set here.
    UpdateTimeText();
}

void TimeText::UpdateTimeText() {
    const DayCycleManager& clock = *DayCycleManager::Instance();
    // Five past eight in the morning gives 08:05 and a smaller AM, at size 20 if the font size is
    // 50.
    m_TimeText->SetText(fmt::format("{:02}:{:02}<size={}>{}", clock.CurrentHour(), clock.CurrentMinute(),
                                    ToText(0.4f * m_TimeText->FontSize()), clock.AM() ? "AM" : "PM"));
}

void DayText::Start() {
    DayCycleManager::Instance()->OnStartedNewDay.Connect(this, &DayText::UpdateDayText);
    UpdateDayText();
}

void DayText::UpdateDayText() { m_DayText->Set({"HUD", "day"}, {ToText(DayCycleManager::Instance()->CurrentDay())}); }

Routine SystemDate::KeepUpdating() {
    while (true) {
        UpdateDate();
        co_await RealSeconds(m_UpdateInterval);
    }
}

void SystemDate::UpdateDate() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::WallClock());
    m_DateText->SetText(fmt::format("{:%Y.%m.%d}", fmt::localtime(now)));
}

} // namespace tb
