#pragma once

#include "management/money/MoneyManager.h"

namespace tb {

struct DailyStatisticsData;

/// Counts the day's customers, complaints, income and costs into the saved record that the report shows.
class DailyStatisticsManager final : public SceneSingleton<DailyStatisticsManager> {
public:
    const std::shared_ptr<tb::DailyStatisticsData>& DailyStatisticsData() const { return m_DailyStatisticsData; }
    float DailyProfit() const;

    void AddSatisfiedCustomer();
    void AddCouldntFindProduct();
    void AddExpensiveProducts();
    void AddIncorrectChangeAmount();
    void AddCustomer();

private:
    void Start() override;
    void OnMoneyTransition(float amount, MoneyManager::TransitionType type);
    void ResetStatistics();

    std::shared_ptr<tb::DailyStatisticsData> m_DailyStatisticsData;
};

} // namespace tb
