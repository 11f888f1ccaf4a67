#pragma once

#include "platform/scene/SceneSingleton.h"

namespace tb {

class NextDayInteraction;
class Sky;

/// The game's clock. A day waits until the store opens, runs, and stays finished until `StartNextDay`.
class DayCycleManager final : public SceneSingleton<DayCycleManager> {
public:
    float m_DayDurationInRealtime = 10; // minutes
    int m_DayDurationInGameTime = 13;   // hours
    int m_DayStartingTime = 8;          // a morning hour
    Ref<Object> m_Light;                // carries the sky
    float m_DisablingLensFlarePercentage = 2;
    float m_DisablingLensFlareSpeed = 1;
    Ref<NextDayInteraction> m_NextDayInteraction;

    Signal<> OnTimeChanged;
    Signal<> OnFullHour;
    /// Listeners see the number of the day that ends. Loading a save made at the day's end raises it again.
    Signal<> OnDayFinished;
    Signal<> OnStartedNewDay;
    Signal<> OnDisabled;

    /// Game seconds since the day began.
    float CurrentTime() const;
    void SetCurrentTime(float seconds);
    /// Counts up when a day finishes, but the save keeps the ended day's number until the next one starts.
    int CurrentDay() const;
    void SetCurrentDay(int day);

    int CurrentMinute() const { return m_CurrentTimeInMinutes; }
    /// On the 12-hour clock.
    int CurrentHour() const { return m_CurrentTimeInHours; }
    bool AM() const { return m_AM; }
    float DayPercentage() const { return m_DayPercentage; }
    bool m_EndOfDay() const { return m_DayPercentage >= 1; }
    int NumberOfDaysSinceLastPriceChange() const;
    /// From `FinishTheDay` until `StartNextDay`: the time in which the report is up.
    bool IsDayFinished() const { return m_DayFinished; }
    /// True also in the first frame of a game that was saved at the report, before that day finishes again.
    bool IsDayUsedUp() const { return CurrentTime() > m_DayDurationInGameTimeInSeconds; }
    /// The test of every cut-off hour: in that half of the day and at or past that hour, with 12 counting as 0.
    bool HasReached(int hour, bool am) const;

    void StartDayCycle();
    /// Does nothing when the day is finished already.
    void FinishTheDay();
    /// Does nothing unless the day is finished.
    void StartNextDay();
    void SetEnableFinishingDay(bool enable);

    void UpdateTimer();
    void UpdateGameTime();
    void UpdateLighting();
    void SetupDay();
    void SetLensFlare(bool /*on*/) {}

private:
    void Start() override;
    void Update() override;
    void OnDisable() override { OnDisabled.Raise(); }

    Routine DayCycle(bool newDay);
    Routine FinishSavedDay();
    void ResetClock();
    void ResumeClock();
    void ShowClosingTime();
    void UpdateSky();

    float m_DayDurationInGameTimeInSeconds = 1;
    float m_DayDurationInReelTimeInSeconds = 1;
    float m_GameTimeScale = 1;      // game seconds per real second
    float m_CurrentTimeInFloat = 0; // game seconds not yet carried
    int m_CurrentTimeInSeconds = 0;
    int m_CurrentTimeInMinutes = 0;
    int m_CurrentTimeInHours = 0;
    float m_DayPercentage = 0;
    bool m_AM = true;
    bool m_DayCycling = false;
    bool m_DayFinished = false;
    bool m_NextDayCounted = false; // in `CurrentDay`, and not yet in the save
    RoutineHandle m_DayRoutine;
    Ref<Sky> m_Sky;
};

} // namespace tb
