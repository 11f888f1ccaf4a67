#pragma once

#include "management/expenses/ExpenseType.h"
#include "management/expenses/ExpensesSO.h"
#include "management/expenses/Payments.h"
#include "platform/scene/SceneSingleton.h"

namespace tb {

/// The running costs: it issues rent and electricity bills at each day's end and keeps them until they are paid.
class ExpensesManager final : public SceneSingleton<ExpensesManager> {
public:
    ExpensesSO m_ExpensesSettings;

    Signal<Payment, bool> OnBillDataChanged; // true when added, false when removed
    Signal<> OnDisabled;

    /// The electricity accrued since the last day's end.
    float BillAmount() const;
    void SetBillAmount(float amount);
    float RentAmount() const { return m_DailyRentAmount; }
    /// Days from an item's issue to its due day.
    int BillPaymentDueDate() const;
    bool TooLateToIncreaseBills() const;

    /// Pays every item that is past its due day, and answers them.
    Payments OverdueBills();
    Payments GetBills(PlayerPaymentType paymentType) const;
    /// Does not test the money.
    void PayBill(Payment billData, bool byForce);
    void RemoveBill(Payment billData);
    /// Issues the items of the day that ends, unless they are in the lists already.
    void AddBill();
    /// Accrues one frame of one device.
    void IncreaseDailyBill(ExpenseType type);

private:
    void Start() override;
    void OnDestroy() override { OnDisabled.Raise(); }

    void LoadDailyRentData();
    void LoadBillDatas();
    void OnSectionPurchased(int id);
    void CheckIfDayStarted(bool open);
    void CheckIfDaysOver();
    void Issue(PlayerPaymentType type, float amount);
    Payments AllItems() const;
    float ExpensePerSecond(ExpenseType type) const;

    float m_DailyRentAmount = 0;
    bool m_IncreaseBills = false;
    std::shared_ptr<Payments> m_BillDatas = std::make_shared<Payments>();
    std::shared_ptr<Payments> m_RentDatas = std::make_shared<Payments>();
};

} // namespace tb
