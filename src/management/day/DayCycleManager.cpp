/*
 * Runs the day from opening to report. StartDayCycle starts a routine that adds scaled time each
 * frame until the day is full, then FinishTheDay freezes time and tells the listeners, and
 * StartNextDay moves the saved day on. The time and day live in the save, while the clock's digits
 * and the sky are worked out from them. StartNextDay must follow FinishTheDay before another cycle
 * can start.
 */
#include "management/day/DayCycleManager.h"

#include "foundation/save/SaveManager.h"
#include "management/day/NextDayInteraction.h"
#include "management/money/MoneyManager.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"
#include "platform/drawing/Sky.h"
#include "platform/input/Input.h"
#include "world/interaction/PlayerInteraction.h"

namespace tb {
namespace {

constexpr float kSkyAtDayStart = 28880; // seconds after midnight
// A full day ends at 28880 + 46720 = 75600 seconds, which is 21:00.
constexpr float kSkySpan = 46720;
constexpr float kSkippedTime = 100000; // game seconds: more than any day holds

SaveManager::ProgressionContainer& Saved() { return *SaveManager::Instance()->Progression; }

// Turns 21 into 9 and 12 into 0, so that noon sorts before one o'clock.
int FoldHour(int hour) { return hour > 11 ? hour - 12 : hour; }

/// The pause menu, a modal screen or the report is up.
bool IsPaused() {
    const Ref<PlayerInteraction> player = PlayerInteraction::Instance();
    return player && player->Pause();
}

} // namespace

float DayCycleManager::CurrentTime() const { return Saved().CurrentTime; }
void DayCycleManager::SetCurrentTime(float seconds) { Saved().CurrentTime = seconds; }
int DayCycleManager::CurrentDay() const { return Saved().CurrentDay + (m_NextDayCounted ? 1 : 0); }

void DayCycleManager::SetCurrentDay(int day) {
    Saved().CurrentDay = day;
    // The given number is final; a count left from FinishTheDay would make CurrentDay one too
    // high.
    m_NextDayCounted = false;
}

int DayCycleManager::NumberOfDaysSinceLastPriceChange() const { return CurrentDay() - Saved().LastDayPricesChanged; }

bool DayCycleManager::HasReached(int hour, bool am) const {
    // At 9 PM a test for 9 in the evening passes; at 12 PM the hour folds to 0 and it fails.
    return FoldHour(m_CurrentTimeInHours) >= hour && m_AM == am;
}

void DayCycleManager::Start() {
    m_DayDurationInGameTimeInSeconds = float(m_DayDurationInGameTime) * 60 * 60;
    m_DayDurationInReelTimeInSeconds = m_DayDurationInRealtime * 60;
    // With the default 13 hours in 10 minutes this is 46800 / 600 = 78 game seconds per real
    // second.
    m_GameTimeScale = m_DayDurationInGameTimeInSeconds / m_DayDurationInReelTimeInSeconds;
    ResetClock();
    UpdateLighting();
    OnTimeChanged.Raise();

    // The save was made at the report, so the day is finished once more. Setting m_DayCycling
    // first keeps StartDayCycle from starting a second routine meanwhile.
    if (IsDayUsedUp()) {
        m_DayCycling = true;
        m_DayRoutine = StartRoutine(FinishSavedDay());
    }
}

void DayCycleManager::Update() {
    if (IsPaused())
        return;
    if (Input::WasPressed(Key::T))
        SetCurrentTime(CurrentTime() + kSkippedTime);
    if (Input::WasPressed(Key::Y))
        FinishTheDay();
}

void DayCycleManager::StartDayCycle() {
    Log::Info("StartDayCycle{}", ToText(m_DayCycling));
    if (m_DayCycling)
        return;
    m_DayCycling = true;
    Time::SetScale(1);
    // A saved time above zero means the day was under way, and the routine resumes it.
    m_DayRoutine = StartRoutine(DayCycle(CurrentTime() <= 0));
}

Routine DayCycleManager::FinishSavedDay() {
    co_await NextFrame(); // the listeners start after the clock
    co_await DayCycle(false);
}

Routine DayCycleManager::DayCycle(bool newDay) {
    ResetClock();
    if (newDay)
        SetCurrentTime(0);
    else
        ResumeClock();
    UpdateLighting();

    // A used-up save arrives here with a percentage above 1, skips the loop and goes straight to
    // closing time.
    while (m_DayPercentage <= 1) {
        UpdateTimer();
        UpdateGameTime();
        UpdateLighting();
        co_await NextFrame();
    }

    // Closing that screen would set time going again under the report.
    co_await Until([] { return !IsPaused(); });
    ShowClosingTime();
    SetEnableFinishingDay(true);
    FinishTheDay();
}

void DayCycleManager::ResetClock() {
    m_CurrentTimeInFloat = 0;
    m_CurrentTimeInSeconds = 0;
    m_CurrentTimeInMinutes = 0;
    m_CurrentTimeInHours = m_DayStartingTime;
    m_DayPercentage = 0;
    m_AM = true;
}

void DayCycleManager::ResumeClock() {
    // The cap stops the digits at closing time, but the percentage below is taken uncapped so that
    // a used-up day stays past 1. A saved 16200 seconds is 4 hours 30, which makes 12:30 PM from a
    // start at 8.
    m_CurrentTimeInFloat = std::min(CurrentTime(), m_DayDurationInGameTimeInSeconds);
    UpdateGameTime();
    m_DayPercentage = CurrentTime() / m_DayDurationInGameTimeInSeconds;
}

void DayCycleManager::ShowClosingTime() {
    const int closingHour = m_DayStartingTime + m_DayDurationInGameTime;
    m_CurrentTimeInMinutes = 0;
    m_CurrentTimeInHours = FoldHour(closingHour);
    m_AM = closingHour < 12; // skipped time never passed the clock through noon
    OnFullHour.Raise();
    OnTimeChanged.Raise();
}

void DayCycleManager::UpdateTimer() {
    const float passed = Time::Delta() * m_GameTimeScale;
    SetCurrentTime(CurrentTime() + passed);
    m_CurrentTimeInFloat += passed;
    // Taken from the saved total, so time skipped in Update ends the day although the digits never
    // ran through it.
    m_DayPercentage = CurrentTime() / m_DayDurationInGameTimeInSeconds;
    UpdateSky();
}

void DayCycleManager::UpdateGameTime() {
    // Only whole seconds are carried: of 1.56 one is counted and 0.56 waits for the next frame.
    const float whole = std::floor(m_CurrentTimeInFloat);
    m_CurrentTimeInSeconds += int(whole);
    m_CurrentTimeInFloat -= whole;
    if (m_CurrentTimeInSeconds < 60)
        return;

    m_CurrentTimeInMinutes += m_CurrentTimeInSeconds / 60;
    m_CurrentTimeInSeconds %= 60;
    if (m_CurrentTimeInMinutes >= 60) {
        m_CurrentTimeInHours += m_CurrentTimeInMinutes / 60;
        m_CurrentTimeInMinutes %= 60;
        // Tested before the hour is folded, since 13 becomes 1 below. The later hours leave the
        // flag false until the clock is reset.
        if (m_CurrentTimeInHours >= 12)
            m_AM = false;
        if (m_CurrentTimeInHours > 12)
            m_CurrentTimeInHours -= 12;
        OnFullHour.Raise();
    }
    OnTimeChanged.Raise();
}

void DayCycleManager::UpdateLighting() {
    if (m_DayPercentage > m_DisablingLensFlarePercentage)
        Log::Info("SetupDay SkyboxNight");
    UpdateSky();
}

void DayCycleManager::UpdateSky() {
    if (!m_Sky)
        m_Sky = m_Light->Get<Sky>();
    // Skipped time would carry the sky round into the next noon.
    m_Sky->SetTimeOfDay(kSkyAtDayStart + kSkySpan * std::min(m_DayPercentage, 1.0f));
}

void DayCycleManager::SetupDay() {
    m_DayPercentage = 0;
    m_AM = true;
    m_CurrentTimeInHours = m_DayStartingTime;
    UpdateLighting();
}

void DayCycleManager::SetEnableFinishingDay(bool enable) {
    const Ref<PlayerInteraction> player = PlayerInteraction::Instance();
    // The interaction needs a full but unfinished day and a player who is not busy with something
    // else.
    m_NextDayInteraction->SetEnabled(enable && m_EndOfDay() && !m_DayFinished && player && !player->InInteraction());
}

void DayCycleManager::FinishTheDay() {
    if (m_DayFinished)
        return;
    Log::Info("FinishTheDay");
    m_DayFinished = true;
    m_DayCycling = true;
    // A day finished early still has its routine running, which would go on to finish it again.
    m_DayRoutine.Stop();
    // A used-up time is how a save says that its day is over.
    if (!IsDayUsedUp())
        SetCurrentTime(m_DayDurationInGameTimeInSeconds + 1);

    Time::SetScale(0);
    OnDayFinished.Raise();
    SetEnableFinishingDay(false);
    // Counted after the signal, because ExpensesManager dates its bills by CurrentDay and must see
    // the day that ends.
    m_NextDayCounted = true;
}

void DayCycleManager::StartNextDay() {
    if (!m_DayFinished)
        return;
    m_DayFinished = false;
    // Starts from the saved number, as CurrentDay already includes the next day: after day 5 it
    // gives 6, and adding 1 would make 7.
    SetCurrentDay(Saved().CurrentDay + 1);
    SetCurrentTime(0);
    ResetClock();
    OnFullHour.Raise();
    OnTimeChanged.Raise();

    // From here StartDayCycle works again; until it is called the clock stands at the starting
    // hour.
    m_DayCycling = false;
    Time::SetScale(1);
    UpdateLighting();
    OnStartedNewDay.Raise();

    const Ref<MoneyManager> money = MoneyManager::Instance();
    // Read after the signal, so the morning's automatic payments have already come off.
    money->SetYesterdayMoney(money->Money());
}

} // namespace tb
