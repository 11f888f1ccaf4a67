#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace tb {

class BankruptcyManager;
class DailyStatisticsScreenAnimation;
class LocalizedText;
class Text;

/// The day-end report. It works out the tax, tests for bankruptcy and saves; leaving it starts the next day.
class DailyStatisticsScreen final : public Component {
public:
    Ref<DailyStatisticsScreenAnimation> m_ScreenAnimation;
    Ref<LocalizedText> m_DayText;
    Ref<Text> m_TotalSpendingText;
    Ref<Text> m_TotalRevenuesText;
    Ref<Text> m_YesterdayBalanceText;
    Ref<Text> m_TaxText;
    Ref<Text> m_TotalCustomerText;
    Ref<Text> m_CheckoutIncomeText;
    Ref<Text> m_SupplyCostsText;
    Ref<Text> m_UpgradeCostsText;
    Ref<Text> m_RentText;
    Ref<Text> m_BillsText;
    Ref<Text> m_TotalProfitText;
    Ref<Text> m_BalanceText;
    Color m_PositiveTextColor;
    Color m_NeutralTextColor;
    Color m_NegativeTextColor;
    Ref<BankruptcyManager> m_BankruptcyManager;
    Ref<Object> m_StartNextDayButton; // holds the tax waiver too
    Ref<Object> m_BankruptedText;     // holds the new-game button too
    Ref<Object> m_SavingText;

    void SetEnableStatisticsScreen(bool enable);
    /// Pays the tax.
    void StartNextDay();
    /// Asks for a video; watching it starts the next day without the tax.
    void FreeTax();
    void StartNewGame();

    /// The colour tag for the value's sign, and a "+" when it is positive.
    std::string StatisticPreCode(float value) const;
    std::string StatisticPreCode(int value) const { return StatisticPreCode(float(value)); }
    std::string StatisticPreColorCode(int value) const;

private:
    void Start() override;

    void OnDayFinished();
    void UpdateDailyStatistics();
    void CheckBankruptcy();
    void AutoSave();
    void ShowFigure(const Ref<Text>& text, float value) const;
    void WaiveTax(int report);
    bool CanStartNextDay() const;

    float tax = 0; // never above 0
    int m_ReportCount = 0;
    bool m_Bankrupt = false;
};

} // namespace tb
