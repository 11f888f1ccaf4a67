/*
 * Adds up the running cost of powered devices and turns it into a bill at the day's end, along
 * with the rent. Devices report through IncreaseDailyBill, which counts from the store's opening
 * until the evening cut-off. Issued items stay in the save's lists until PayBill charges them, and
 * each change is signalled to listeners such as BillsTab.
 */
#include "management/expenses/ExpensesManager.h"

#include "foundation/save/SaveManager.h"
#include "management/day/DayCycleManager.h"
#include "management/money/MoneyManager.h"
#include "management/store/StoreStatus.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"
#include "world/catalogue/IDManager.h"
#include "world/sections/SectionManager.h"

namespace tb {
namespace {

// The first day ends without bill or rent.
constexpr int kFirstBilledDay = 2;
constexpr int kLastBilledHour = 9; // in the evening

} // namespace

float ExpensesManager::BillAmount() const { return SaveManager::Instance()->Expenses->CurrentDayBillAmount; }
void ExpensesManager::SetBillAmount(float amount) { SaveManager::Instance()->Expenses->CurrentDayBillAmount = amount; }
int ExpensesManager::BillPaymentDueDate() const { return m_ExpensesSettings.BillPaymentDueDate; }

bool ExpensesManager::TooLateToIncreaseBills() const {
    return DayCycleManager::Instance()->HasReached(kLastBilledHour, false);
}

void ExpensesManager::Start() {
    SectionManager::Instance()->onSectionPurchased.Connect(this, &ExpensesManager::OnSectionPurchased);
    DayCycleManager::Instance()->OnDayFinished.Connect(this, &ExpensesManager::AddBill);
    DayCycleManager::Instance()->OnFullHour.Connect(this, &ExpensesManager::CheckIfDaysOver);
    StoreStatus::Instance()->onStoreStatusChaned.Connect(this, &ExpensesManager::CheckIfDayStarted);
    LoadDailyRentData();
    LoadBillDatas();
}

void ExpensesManager::LoadDailyRentData() {
    // The rent is rebuilt from the upgrade level on each load: level 3 adds the sections 1, 2 and
    // 3 to the default.
    m_DailyRentAmount = m_ExpensesSettings.DefaultDailyRent;
    for (int id = 1; id <= SaveManager::Instance()->Progression->StoreUpgradeLevel; ++id)
        OnSectionPurchased(id);
}

void ExpensesManager::LoadBillDatas() {
    // The members refer to the save's own lists, so what is issued or removed later changes the
    // save directly.
    m_BillDatas = SaveManager::Instance()->Expenses->Bills;
    m_RentDatas = SaveManager::Instance()->Expenses->Rents;
}

void ExpensesManager::OnSectionPurchased(int id) {
    if (const SectionSO* section = IDManager::Instance()->SectionSO(id))
        m_DailyRentAmount += section->DailyRentAddition;
}

void ExpensesManager::AddBill() {
    // The day's end is raised again after loading such a save. Rent is the mark to look for,
    // because a day without running costs has no bill.
    const int day = DayCycleManager::Instance()->CurrentDay();
    // Nothing can be paid under the report, so a save made there still holds that day's rent.
    if (day < kFirstBilledDay || AnyIssuedOn(*m_RentDatas, day))
        return;

    // Rounded before the test, so a trace such as 0.003 becomes 0 and issues no bill.
    SetBillAmount(RoundToCents(BillAmount()));
    if (BillAmount() > 0) {
        Issue(PlayerPaymentType::BILL, BillAmount());
        SetBillAmount(0);
    }
    Issue(PlayerPaymentType::RENT, m_DailyRentAmount);
}

void ExpensesManager::Issue(PlayerPaymentType type, float amount) {
    const Payment item = MakePayment(type, amount, DayCycleManager::Instance()->CurrentDay());
    (type == PlayerPaymentType::RENT ? m_RentDatas : m_BillDatas)->push_back(item);
    OnBillDataChanged.Raise(item, true);
}

void ExpensesManager::PayBill(Payment billData, bool) {
    using enum MoneyManager::TransitionType;
    billData->Amount = RoundToCents(billData->Amount);
    const bool isRent = billData->PaymentType == PlayerPaymentType::RENT;
    // Charged as a negative amount. No balance is tested here, so overdue items go through even
    // when the money is short.
    MoneyManager::Instance()->MoneyTransition(-billData->Amount, isRent ? RENT : BILLS);
    RemoveBill(billData);
}

// The handle is taken by value, since a reference into one of the lists could change while
// std::erase shifts the elements.
void ExpensesManager::RemoveBill(Payment billData) {
    // From both lists: in a damaged save a record can sit in the wrong one, and would be charged every morning.
    std::erase(*m_BillDatas, billData);
    std::erase(*m_RentDatas, billData);
    OnBillDataChanged.Raise(billData, false);
}

Payments ExpensesManager::AllItems() const {
    Payments items = *m_BillDatas;
    items.insert(items.end(), m_RentDatas->begin(), m_RentDatas->end());
    return items;
}

Payments ExpensesManager::OverdueBills() {
    // With 3 days to pay and day 8 just begun, yesterday is 7 and the limit passed on is day 4.
    const int yesterday = DayCycleManager::Instance()->CurrentDay() - 1;
    const Payments overdue = IssuedUpTo(AllItems(), yesterday - BillPaymentDueDate());
    // The loop walks a separate list, because PayBill erases from the stored ones.
    for (const Payment& item : overdue)
        PayBill(item, true);
    return overdue;
}

Payments ExpensesManager::GetBills(PlayerPaymentType paymentType) const {
    Payments items = AllItems();
    // Chosen by the record's own type and not by its list, so a misplaced record still shows under
    // the right heading.
    std::erase_if(items, [paymentType](const Payment& item) { return item->PaymentType != paymentType; });
    return items;
}

void ExpensesManager::CheckIfDayStarted(bool open) {
    // Closing the store does not stop the count; that is left to CheckIfDaysOver. Opening after
    // the cut-off does not start it.
    if (open && !TooLateToIncreaseBills())
        m_IncreaseBills = true;
}

void ExpensesManager::CheckIfDaysOver() {
    // Checked on each full hour, including the one DayCycleManager raises at closing time, so
    // skipped hours still stop the count.
    if (TooLateToIncreaseBills())
        m_IncreaseBills = false;
}

void ExpensesManager::IncreaseDailyBill(ExpenseType type) {
    // Adds one frame's share, so a device has to call this every frame: 0.5 a second over 0.02
    // seconds adds 0.01.
    if (m_IncreaseBills)
        SetBillAmount(BillAmount() + Time::Delta() * ExpensePerSecond(type));
}

float ExpensesManager::ExpensePerSecond(ExpenseType type) const {
    switch (type) {
    case ExpenseType::INDOOR_LIGHT: return m_ExpensesSettings.IndoorLightExpensePerSecond;
    case ExpenseType::SMALL_FRIDGE: return m_ExpensesSettings.SmallFridgeExpensePerSecond;
    case ExpenseType::LARGE_FRIDGE: return m_ExpensesSettings.LargeFridgeExpensePerSecond;
    case ExpenseType::FREEZER: return m_ExpensesSettings.FreezerExpensePerSecond;
    }
    // Reached only by a value outside the enum, which then costs nothing.
    Log::Warning("Expense of {} is not set in Expenses Manager", int(type));
    return 0;
}

} // namespace tb
