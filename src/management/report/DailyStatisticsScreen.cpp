/*
 * Runs the end of a day. When the day finishes it fills in the figures, tests for bankruptcy,
 * pauses the player behind the report and saves. The tax is worked out at that point but only
 * taken from the balance in StartNextDay, so the balance on the report is a preview. The player
 * leaves by paying, by watching a video that sets the tax to 0, or, when bankrupt, by starting a
 * new game.
 */
#include "management/report/DailyStatisticsScreen.h"

#include "foundation/helpers/Extensions.h"
#include "foundation/save/SaveManager.h"
#include "foundation/startup/GameController.h"
#include "management/day/DayCycleManager.h"
#include "management/report/Bankruptcy.h"
#include "management/report/DailyStatisticsScreenAnimation.h"
#include "management/statistics/DailyStatisticsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/localization/LocalizedText.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Text.h"
#include "presentation/effects/MoneyEffectController.h"
#include "services/ads/AdmobAds.h"
#include "world/interaction/PlayerInteraction.h"

namespace tb {
namespace {

constexpr float kTaxRate = 0.1f;        // of the checkout income
constexpr float kSavingNoteTime = 1.5f; // seconds of real time

void SayNoVideo() {
    GameController::Instance()->moneyEffectController->SpawnEffectText_FlyUp(
        Input::PointerPosition(), Localization::Get({"Report", "noVideo"}), kWhite, true);
}

} // namespace

void DailyStatisticsScreen::Start() {
    DayCycleManager::Instance()->OnDayFinished.Connect(this, &DailyStatisticsScreen::OnDayFinished);
}

void DailyStatisticsScreen::OnDayFinished() {
    // Numbers the reports, so that a video reward can be matched to the one it was asked from.
    ++m_ReportCount;
    // The order matters: the bankruptcy test may clear the save, so the figures have to be read
    // before it, and the save has to come after it to store the outcome.
    UpdateDailyStatistics();
    CheckBankruptcy();
    SetEnableStatisticsScreen(true);
    AutoSave();
}

void DailyStatisticsScreen::UpdateDailyStatistics() {
    const Ref<DailyStatisticsManager> statistics = DailyStatisticsManager::Instance();
    if (!statistics || !statistics->DailyStatisticsData())
        return;
    const DailyStatisticsData& day = *statistics->DailyStatisticsData();
    const MoneyManager& money = *MoneyManager::Instance();
    // The tax is a negative amount, ready to be added to the balance: an income of 200 gives -20.
    // The upper bound of 0 keeps a negative income from turning into a gain.
    tax = std::min(0.0f, day.CheckoutIncome * -kTaxRate);

    m_DayText->Set({"HUD", "day"}, {ToText(DayCycleManager::Instance()->CurrentDay())});
    m_TotalCustomerText->SetText(ToText(day.TotalCustomerCount));
    ShowFigure(m_TotalSpendingText, day.SupplyCosts);
    ShowFigure(m_TotalRevenuesText, day.CheckoutIncome);
    ShowFigure(m_YesterdayBalanceText, money.YesterdayMoney());
    ShowFigure(m_TaxText, tax);
    ShowFigure(m_CheckoutIncomeText, day.CheckoutIncome);
    ShowFigure(m_SupplyCostsText, day.SupplyCosts);
    ShowFigure(m_UpgradeCostsText, day.UpgradeCosts);
    ShowFigure(m_RentText, day.RentCosts);
    ShowFigure(m_BillsText, day.BillCosts);
    ShowFigure(m_TotalProfitText, statistics->DailyProfit());
    // Shows what will be left once the tax is paid: 100 with a tax of -20 reads 80, while the real
    // balance is still 100.
    ShowFigure(m_BalanceText, money.Money() + tax);
    Log::Info("tax{}", ToText(tax));
}

void DailyStatisticsScreen::ShowFigure(const Ref<Text>& text, float value) const {
    text->SetText(StatisticPreCode(value) + Extensions::ToMoneyText(value, text->FontSize()));
}

std::string DailyStatisticsScreen::StatisticPreCode(float value) const {
    // The tag is left open, so the colour applies to the amount that ShowFigure appends. Only the
    // plus sign is added here.
    return value > 0 ? StatisticPreColorCode(1) + "+" : StatisticPreColorCode(value < 0 ? -1 : 0);
}

std::string DailyStatisticsScreen::StatisticPreColorCode(int value) const {
    const Color color = value > 0 ? m_PositiveTextColor : value < 0 ? m_NegativeTextColor : m_NeutralTextColor;
    return "<color=#" + color.ToHexRGB() + ">";
}

void DailyStatisticsScreen::CheckBankruptcy() {
    // The test sees the balance before tax, because the tax has not been paid yet.
    m_Bankrupt = m_BankruptcyManager->CheckForBankruptcy();
    m_StartNextDayButton->SetActive(!m_Bankrupt);
    m_BankruptedText->SetActive(m_Bankrupt);
}

void DailyStatisticsScreen::SetEnableStatisticsScreen(bool enable) {
    PlayerInteraction::Instance()->SetPause(enable);
    if (enable)
        m_ScreenAnimation->Open();
    else
        m_ScreenAnimation->Owner().SetActive(false);
}

void DailyStatisticsScreen::AutoSave() {
    // The saving note appears only when the save succeeded.
    if (!SaveManager::Instance()->Save())
        return;
    m_SavingText->SetActive(true);
    AfterReal(kSavingNoteTime, [this] { m_SavingText->SetActive(false); });
}

bool DailyStatisticsScreen::CanStartNextDay() const {
    return DayCycleManager::Instance()->IsDayFinished() && !m_Bankrupt;
}

void DailyStatisticsScreen::StartNextDay() {
    if (!CanStartNextDay())
        return;
    // With the type NONE the tax changes the balance without entering any of the day's statistics.
    // A tax of 0, after a waiver or a day without income, is dropped by MoneyTransition and
    // announces nothing.
    MoneyManager::Instance()->MoneyTransition(tax, MoneyManager::TransitionType::NONE);
    SetEnableStatisticsScreen(false);
    DayCycleManager::Instance()->StartNextDay();
}

void DailyStatisticsScreen::FreeTax() {
    // The callback may outlive this screen, so it holds a reference that it tests first. It also
    // keeps the report number from the moment of asking.
    const auto reward = [screen = Ref<DailyStatisticsScreen>(this), report = m_ReportCount] {
        if (screen)
            screen->WaiveTax(report);
    };
    GameController::Instance()->admobAds->ShowVideoReward(reward, SayNoVideo, [] {}, "");
}

// A reward may arrive after the player has left the report that asked for it.
void DailyStatisticsScreen::WaiveTax(int report) {
    // A reward asked for on report 3 that arrives during report 4 is ignored, as is one that
    // arrives after the next day has begun.
    if (report != m_ReportCount || !CanStartNextDay())
        return;
    // Has to happen before StartNextDay, which charges whatever the tax holds.
    tax = 0;
    ShowFigure(m_BalanceText, MoneyManager::Instance()->Money());
    StartNextDay();
}

void DailyStatisticsScreen::StartNewGame() {
    // The save was already cleared by the bankruptcy test, so loading the scene is enough to begin
    // again.
    Time::SetScale(1);
    Scenes::Load("Main Scene");
}

} // namespace tb
