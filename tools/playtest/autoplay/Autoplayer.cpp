/*
 * Plays the store by choosing one job at a time from the state it finds, and carrying it out
 * through input. AutoplayCommand waits for the store and starts a run, PlayUntil drives the loop,
 * and NextJob ranks what could be done. Jobs that miss their effect throw a PlaytestError; since
 * no plan is kept between jobs, the next choice simply starts from the store as it then is.
 * LeaveReport adds the figures of each finished day, which is also what ends a round of PlayDays.
 */
#include "playtest/autoplay/Autoplayer.h"

#include "customers/checkout/CheckoutBelt.h"
#include "customers/checkout/CheckoutInteraction.h"
#include "customers/checkout/CheckoutManager.h"
#include "customers/shopping/Customer.h"
#include "foundation/save/SaveManager.h"
#include "management/day/DayCycleCanvas.h"
#include "management/day/DayCycleManager.h"
#include "management/money/MoneyManager.h"
#include "management/report/DailyStatisticsScreen.h"
#include "management/store/StoreLevelManager.h"
#include "management/store/StoreStatus.h"
#include "management/store/StoreStatusSign.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "playtest/Commands.h"
#include "playtest/CounterClerk.h"
#include "playtest/Walker.h"
#include "playtest/Words.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "presentation/warnings/WarningScreen.h"
#include "world/interaction/PlayerInteraction.h"

namespace tb {
namespace {

constexpr double kPatience = 60;     // seconds for which a job may keep failing
constexpr double kLongestDay = 3600; // seconds, with the morning's work
constexpr float kIdleTime = 1;
constexpr float kScanTime = 0.5f;      // seconds that a person needs for each product
constexpr std::size_t kWorthATrip = 2; // products running low, while the store is open

int TutorialStep() { return OnboardingManager::Instance()->Step(); }
bool IsMorning() { return !StoreStatus::Instance()->IsOpen() && !DayCycleManager::Instance()->m_EndOfDay(); }

bool HasLine() {
    return std::ranges::any_of(CheckoutManager::Instance()->Checkouts(), [](const Ref<Checkout>& counter) {
        return !counter->HasCashier() && !counter->Customers().empty();
    });
}

/// A closed counter, while fewer are open than there are cashiers, or none is.
Ref<Checkout> CounterToOpen() {
    // With two cashiers and one counter open, the first closed counter is returned; once two are
    // open the result is null. The minimum of one gives the player a counter before anyone is
    // hired.
    const auto& counters = CheckoutManager::Instance()->Checkouts();
    const auto isOpen = [](const Ref<Checkout>& counter) { return counter->IsOpen(); };
    const auto closed = std::ranges::find_if_not(counters, isOpen);
    const long wanted = std::max<long>(std::ssize(*SaveManager::Instance()->Employees->CashiersData), 1);
    return closed != counters.end() && std::ranges::count_if(counters, isOpen) < wanted ? *closed : Ref<Checkout>();
}

} // namespace

// Both searches are made just once, so they include inactive objects; a screen that is hidden now
// would otherwise be missed for the whole run.
Autoplayer::Autoplayer(Playtest& game)
    : m_Game(game), m_Notices(Scenes::FindAll<WarningScreen>(Inactive::Include)),
      m_Report(Scenes::FindFirst<DailyStatisticsScreen>(Inactive::Include)) {}

void Autoplayer::PlayTutorial() {
    PlayUntil([] { return OnboardingManager::Instance()->Completed(); });
}

void Autoplayer::PlayDays(std::size_t days) {
    // Days are played one per call, so the hour's limit and the patience start anew each day and
    // each day ends with an audit. The count is captured by value, as the mark that the list must
    // pass.
    while (m_Days.size() < days)
        PlayUntil([this, played = m_Days.size()] { return m_Days.size() > played; });
}

void Autoplayer::PlayUntil(const std::function<bool()>& done) {
    // Both limits use real time. Counting the start as a success gives the first job the full 60 s
    // too.
    const double start = Time::RealNow();
    double lastSuccess = start;
    while (!done()) {
        // Chosen before the time limit is tested, so that the error can name the job.
        const Job job = NextJob();
        if (Time::RealNow() - start > kLongestDay)
            throw PlaytestError("An hour has passed without an end, and the next job is still to " + job.what);
        try {
            job.run();
            lastSuccess = Time::RealNow();
        } catch (const PlaytestError& error) {
            // Success at any job renews the patience, not just at the one that failed. Failures 20
            // and 40 s after the last success are logged and followed by a new choice; one at 61 s
            // ends the run.
            if (Time::RealNow() - lastSuccess > kPatience)
                throw PlaytestError(fmt::format("For 60 s it could not {}: {}", job.what, error.what()));
            Log::Info("The autoplayer could not {}: {}", job.what, error.what());
            m_Game.Wait(kIdleTime);
        }
    }
    // The run may end between two periodic checks, so the books are compared once more.
    m_Auditor.Check();
}

Job Autoplayer::NextJob() {
    // The order of these tests is the ranking, and the first job found wins. Counters are
    // considered only with empty hands; with a box held, the choice moves on to the stock, the
    // desk and the clock.
    if (std::optional<Job> job = ScreenJob())
        return *job;
    if (TutorialStep() == OnboardingManager::kWalk)
        return {"walk about", [this] { PractiseWalking(); }};
    if (!Stockkeeper::HeldBox()) {
        if (std::optional<Job> job = CounterJob())
            return *job;
    }
    if (const Ref<Checkout> counter = CounterToOpen(); counter && !Stockkeeper::HeldBox())
        return OnFoot({"open a counter", [this, counter] { OpenCounter(*counter); }});
    if (Stockkeeper::HasErrand())
        return OnFoot({"see to the stock", [this] { m_Stockkeeper.RunErrand(); }});
    if (std::optional<Job> job = DeskJob())
        return OnFoot(*job, true);
    if (std::optional<Job> job = ClockJob())
        return OnFoot(*job);
    // Not wrapped in OnFoot, so a player who stands at a counter stays there and only the computer
    // is given up.
    return {"wait for customers", [this] {
                m_Desk.Leave();
                m_Game.Wait(kIdleTime);
            }};
}

// The leaving is part of the returned job, so choosing a job moves nobody. The step at the end
// lets the game run before the store is looked at again.
Job Autoplayer::OnFoot(Job job, bool atDesk) {
    return {job.what, [this, run = job.run, atDesk] {
                LeaveCounter();
                if (!atDesk)
                    m_Desk.Leave();
                run();
                m_Game.Step();
            }};
}

std::optional<Job> Autoplayer::ScreenJob() {
    for (const Ref<WarningScreen>& notice : m_Notices) {
        // Hidden notices are in the list too; a running button marks one that can be closed.
        if (const Ref<Button> button = notice->Owner().GetInChildren<Button>(); button && button->IsRunning())
            return Job{"close a notice", [this, button] { m_Hands.Press(button->Owner()); }};
    }
    if (DayCycleManager::Instance()->IsDayFinished())
        return Job{"start the next day", [this] { LeaveReport(); }};
    return std::nullopt;
}

std::optional<Job> Autoplayer::CounterJob() {
    for (const Ref<Checkout>& counter : CheckoutManager::Instance()->Checkouts()) {
        if (CounterClerk(m_Game, counter).HasCustomer())
            return Job{"serve a customer", [this, counter] { Serve(*counter); }};
    }
    // Customers stand at a counter without a cashier, but none can be served yet. Waiting here
    // keeps the player from walking off on an errand meanwhile.
    if (HasLine())
        return Job{"wait for the line", [this] { m_Game.Wait(kIdleTime); }};
    return std::nullopt;
}

std::optional<Job> Autoplayer::DeskJob() {
    if (TutorialStep() < OnboardingManager::kOrderGoods)
        return std::nullopt;
    // During a working day one product running low is left until a second joins it; in the morning
    // or during the tutorial one is enough.
    const bool isBusy = !IsMorning() && OnboardingManager::Instance()->Completed();
    if (std::optional<Job> job = m_Buyer.Stock(isBusy ? kWorthATrip : 1))
        return job;
    if (std::optional<Job> job = m_Buyer.Bills())
        return job;
    return m_Desk.IsMarketClosed() ? std::nullopt : m_Buyer.Growth();
}

std::optional<Job> Autoplayer::ClockJob() {
    if (IsMorning() && TutorialStep() >= OnboardingManager::kOpenStore)
        return Job{"open the store", [this] { OpenStore(); }};
    // The day is not finished while a customer is still in the scene.
    if (DayCycleManager::Instance()->m_EndOfDay() && !Scenes::FindFirst<Customer>())
        return Job{"finish the day", [this] { FinishDay(); }};
    return std::nullopt;
}

void Autoplayer::LeaveCounter() {
    if (CheckoutInteraction::Instance()->Enabled())
        CounterClerk(m_Game, CheckoutInteraction::Instance()->Counter()).Leave();
}

void Autoplayer::Serve(Checkout& counter) {
    // The computer is given up first, then any other counter. A player already at this one stays,
    // so customers in a row are served without stepping away.
    m_Desk.Leave();
    if (!counter.InInteraction())
        LeaveCounter();
    CounterClerk clerk(m_Game, counter);
    clerk.StepUp();
    // Eight products on the belt make a wait of 4 s.
    m_Game.Wait(kScanTime * float(counter.Belt()->Products().size()));
    clerk.Serve();
}

void Autoplayer::PractiseWalking() {
    const Vec3 start = PlayerInteraction::Instance()->Owner().Position();
    Walker walker(m_Game);
    // The results of the walks are not used: as long as the tutorial stays at this step, NextJob
    // chooses the job again.
    walker.WalkTo(start + kForward * 1.5f);
    walker.WalkTo(start);
}

void Autoplayer::OpenStore() {
    m_Hands.Face(Scenes::FindFirst<StoreStatusSign>()->Owner());
    m_Hands.Act("Use");
    // The input alone proves nothing, so the effect is checked, and the throw hands the matter
    // back to PlayUntil. OpenCounter, FinishDay and LeaveReport do the same.
    if (!StoreStatus::Instance()->IsOpen())
        throw PlaytestError("The sign did not turn");
}

void Autoplayer::OpenCounter(Checkout& counter) {
    m_Hands.Face(counter.Owner());
    m_Hands.Act("Open Close");
    if (!counter.IsOpen())
        throw PlaytestError("The counter stays closed");
}

void Autoplayer::FinishDay() {
    if (m_Hands.IsTouch())
        m_Hands.Press(*Scenes::FindFirst<DayCycleCanvas>()->m_FinishTheDayIndicator);
    else
        m_Game.TapKey(Input::Action("FinishDay").Bindings().front().key);
    if (!DayCycleManager::Instance()->IsDayFinished())
        throw PlaytestError("The day goes on");
}

void Autoplayer::LeaveReport() {
    // The day number has already moved on when the report is up: a current day of 5 means a report
    // on day 4.
    const int day = DayCycleManager::Instance()->CurrentDay() - 1;
    const auto isSettled = [this] {
        return m_Report->m_StartNextDayButton->ActiveInHierarchy() || m_Report->m_BankruptedText->ActiveInHierarchy();
    };
    m_Game.StepUntil(isSettled, 10);
    m_Game.Wait(kIdleTime); // for its buttons to fade in
    // Tested before the button is pressed, because a bankrupt store has no next day to go on to.
    if (m_Report->m_BankruptedText->ActiveInHierarchy())
        throw CaughtFault(fmt::format("The store went bankrupt on day {}", day));
    m_Hands.Press(*m_Report->m_StartNextDayButton->Find("Next Day"));
    if (!m_Game.StepUntil([] { return !DayCycleManager::Instance()->IsDayFinished(); }, 1))
        throw PlaytestError("The report stays");

    // Taking the figures resets them, so this waits until the report has closed; an attempt that
    // failed above leaves them for the next one.
    const Auditor::Takings takings = m_Auditor.TakeTakings();
    const auto cents = [](double amount) { return std::round(amount * 100) / 100; };
    m_Days.push_back({{"day", day},
                      {"money", cents(MoneyManager::Instance()->Money())},
                      {"level", StoreLevelManager::Instance()->CurrentLevel()},
                      {"customers", takings.customers},
                      {"income", cents(takings.income)}});
}

Json AutoplayCommand(Playtest& game, std::string_view rest) {
    // The tutorial needs no number, so its word must not reach the parser. Zero days are allowed
    // and give an empty list.
    const int days = rest == "tutorial" ? 0 : Words(rest).Number<int>();
    if (days < 0)
        throw PlaytestError("Time cannot run backwards");
    // The Autoplayer looks up screens and takes the opening audit as it is constructed, so the
    // store must be there first.
    if (!game.StepUntil([] { return bool(PlayerInteraction::Instance()); }, 30))
        throw PlaytestError("The autoplayer needs the store, and this scene has none");
    game.Step(2);

    Autoplayer player(game);
    if (rest == "tutorial")
        player.PlayTutorial();
    else
        player.PlayDays(std::size_t(days));
    return {{"days", player.Days()}};
}

} // namespace tb
