/*
 * Builds the one object that carries the store's business managers and fills them from
 * tuning/business.json and the catalogue's registry. Each helper gets just its own section of the
 * tuning, and the ranges given to the readers state which values the managers can expect. The
 * registry and a Sky must be in the scene beforehand, because the helpers use both without a
 * check.
 */
#include "content/business/Business.h"

#include "management/bank/BankManager.h"
#include "management/day/DayCycleManager.h"
#include "management/day/NextDayInteraction.h"
#include "management/expenses/AutoPaymentManager.h"
#include "management/expenses/ExpensesManager.h"
#include "management/licenses/ProductLicenseManager.h"
#include "management/statistics/DailyStatisticsManager.h"
#include "management/store/StoreLevelManager.h"
#include "management/store/StoreStatus.h"
#include "platform/assets/Assets.h"
#include "platform/drawing/Sky.h"
#include "platform/scene/Scenes.h"
#include "world/catalogue/IDManager.h"

namespace tb {
namespace {

constexpr int kYear = 365;

void AddClock(Object& root, const AssetNode& tuning) {
    auto& clock = root.Add<DayCycleManager>();
    clock.m_DayDurationInRealtime = tuning["realMinutes"].Float(0.01f, 120);
    clock.m_DayStartingTime = tuning["startingHour"].Int(1, 11);
    // The upper limit depends on the start, which must therefore be read first: a day from 8 may
    // last 15 hours at most and so ends by 23.
    clock.m_DayDurationInGameTime = tuning["hours"].Int(1, 23 - clock.m_DayStartingTime); // it ends before midnight
    clock.m_DisablingLensFlarePercentage = tuning["lensFlareFraction"].Float(1, 100);
    // Finds the sky even while its object is inactive.
    clock.m_Light = Scenes::FindFirst<Sky>(Inactive::Include)->Owner();

    auto& finish = root.Add<NextDayInteraction>();
    // Switched off from the start; the clock gets a reference to it below.
    finish.SetEnabled(false);
    finish.m_DayCycleManager = clock;
    clock.m_NextDayInteraction = finish;
}

// The placeholder at index 0 lets a level's number serve as its index: the first entry of the file
// is for level 1.
void AddLevels(Object& root, const AssetNode& points) {
    auto& table = root.Add<StoreLevelManager>().m_LevelRequirements;
    table.push_back({0}); // there is no level 0
    for (const AssetNode& level : points.Items())
        table.push_back({level.Int(1, 1'000'000)});
    // The placeholder counts as one, so a size of 1 means that the file gave no levels.
    points.Require(table.size() > 1, "needs at least one entry");
}

void AddLicenses(Object& root) {
    auto& licenses = root.Add<ProductLicenseManager>();
    licenses.m_Licenses = IDManager::Instance()->m_ProductLicenses;
    // The catalogue's first licence is the one a new store owns, so the order of the list matters
    // and it must not be empty.
    licenses.m_DefaultUnlockedLicenses = {licenses.m_Licenses.at(0)};
}

void AddExpenses(Object& root, const AssetNode& tuning) {
    const AssetNode electricity = tuning["electricityPerSecond"];
    // Electricity is charged per second, while the rent is a daily sum and the due date a count of
    // days.
    root.Add<ExpensesManager>().m_ExpensesSettings = {
        .IndoorLightExpensePerSecond = electricity["indoorLight"].Float(0, 1),
        .SmallFridgeExpensePerSecond = electricity["smallFridge"].Float(0, 1),
        .LargeFridgeExpensePerSecond = electricity["largeFridge"].Float(0, 1),
        .FreezerExpensePerSecond = electricity["freezer"].Float(0, 1),
        .DefaultDailyRent = tuning["dailyRent"].Positive(),
        .BillPaymentDueDate = tuning["daysUntilDue"].Int(0, kYear),
    };
}

void AddBank(Object& root, const AssetNode& tuning) {
    auto& bank = root.Add<BankManager>();
    bank.m_Loans = IDManager::Instance()->Loans();
    // A fraction from 0 to 1, whatever the member's name says: 0.05 stands for five per cent.
    bank.m_LatePaymentFeePenaltyPercentage = tuning["lateFeePerDay"].Float(0, 1);
    bank.m_RepaymentsDueDate = tuning["daysUntilDue"].Int(0, kYear);
    // Any sooner, and an item would be paid before it had earned a late fee.
    bank.m_AutoPayingRepaymentsDueDate = tuning["daysLateUntilPaidAutomatically"].Int(2, kYear);
}

} // namespace

void BuildBusiness() {
    const AssetNode tuning = Assets::Load("tuning/business.json");
    Object& root = Object::Create("Business");
    AddClock(root, tuning["day"]);
    root.Add<MoneyManager>();
    root.Add<StoreStatus>();
    root.Add<DailyStatisticsManager>();
    AddLevels(root, tuning["pointsToLeaveLevel"]);
    AddLicenses(root);
    AddExpenses(root, tuning["expenses"]);
    AddBank(root, tuning["bank"]);
    root.Add<AutoPaymentManager>();
}

} // namespace tb
