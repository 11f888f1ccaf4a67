#pragma once

#include "foundation/records/BusinessRecords.h"
#include "foundation/records/StoreRecords.h"

#include <string>

namespace tb {

/// The seven containers: not a copy of the game's state but the state itself. The defaults are a new game.
struct SaveContainers {
    struct ProgressionContainer {
        SharedList<int> UnlockedLicenses = NewList<int>();
        RecordList<LoanData> LoanDatas = NewRecordList<LoanData>();
        float Money = 50;
        float yesterDayMoney = 0;
        std::shared_ptr<tb::CartData> CartData = std::make_shared<tb::CartData>();
        RecordList<BoxData> BoxDatas = NewRecordList<BoxData>();
        RecordList<FurnitureBoxData> FurnitureBoxDatas = NewRecordList<FurnitureBoxData>();
        RecordList<DisplayData> DisplayDatas = NewRecordList<DisplayData>();
        RecordList<RackData> RackDatas = NewRecordList<RackData>();
        RecordList<CheckoutData> CheckoutDatas = NewRecordList<CheckoutData>();
        std::shared_ptr<tb::DailyStatisticsData> DailyStatisticsData = std::make_shared<tb::DailyStatisticsData>();
        RecordList<FurnitureData> FurnitureDatas = NewRecordList<FurnitureData>();
        std::shared_ptr<TransformData> ComputerTransform = std::make_shared<TransformData>();
        float CurrentTime = 0;
        int CurrentDay = 1;
        int LastDayPricesChanged = 1;
        bool MysteryBox = false;
        int CompletedCheckoutCount = 0;
        int CurrentStorePoint = 0;
        int CurrentStoreLevel = 1;
        int StoreUpgradeLevel = 0;
        bool IsStoreOpen = false;

        /// Which lists of placed pieces the store has, even empty ones: those its save held, and those that a manager
        /// filled with the scene's own pieces. Not a field itself: the save holds just the lists that the store has.
        /// A store that lacks one gets the scene's own pieces of that kind: a new game, a save without the list or
        /// with a damaged one, an older save of a new game, and a store none of whose saved counters can be used.
        struct PlacedLists {
            bool DisplayDatas = false;
            bool RackDatas = false;
            bool CheckoutDatas = false;
            bool FurnitureDatas = false;
        } HasList;

        void OnSaveData();
        void OnLoadData();
    };

    struct SettingsContainer {
        int QualitySetting = 1;
        int ResolutionSetting = -1;
        int LanguageSetting = -1;
        bool FullScreen = true;
        float MouseSensitivity = 0.5f;
        bool InvertYAxis = false;
        bool InvertXAxis = false;
        int FOV = 60;
    };

    struct OnboardingContaioner {
        int Step = 0;
        bool LightsTutorial = false;
        bool OverChange = false;
        bool CompletedShelfObjective = false;
        std::string Version;
    };

    struct PriceContainer {
        RecordList<Pricing> Prices = NewRecordList<Pricing>();
        RecordList<Pricing> PricesSetByPlayer = NewRecordList<Pricing>();
        RecordList<Pricing> AverageCosts = NewRecordList<Pricing>();
        RecordList<Pricing> DailyPriceChanges = NewRecordList<Pricing>();
        RecordList<Pricing> PreviousPrices = NewRecordList<Pricing>();
    };

    struct ExpensesData {
        float CurrentDayBillAmount = 0;
        RecordList<PlayerPaymentData> Bills = NewRecordList<PlayerPaymentData>();
        RecordList<PlayerPaymentData> Rents = NewRecordList<PlayerPaymentData>();
        RecordList<PlayerPaymentData> LoanRepayments = NewRecordList<PlayerPaymentData>();
    };

    struct EmployeesData {
        SharedList<int> CashiersData = NewList<int>();
        SharedList<int> RestockersData = NewList<int>();
    };

    struct StorageData {
        bool Purchased = false;
        int StorageLevel = 0;
    };

    std::shared_ptr<ProgressionContainer> Progression = std::make_shared<ProgressionContainer>();
    std::shared_ptr<SettingsContainer> Settings = std::make_shared<SettingsContainer>();
    std::shared_ptr<OnboardingContaioner> Onboarding = std::make_shared<OnboardingContaioner>();
    std::shared_ptr<PriceContainer> Price = std::make_shared<PriceContainer>();
    std::shared_ptr<ExpensesData> Expenses = std::make_shared<ExpensesData>();
    std::shared_ptr<EmployeesData> Employees = std::make_shared<EmployeesData>();
    std::shared_ptr<StorageData> Storage = std::make_shared<StorageData>();
};

} // namespace tb
