#pragma once

#include "foundation/records/ItemQuantity.h"
#include "foundation/records/SharedList.h"

namespace tb {

enum class PlayerPaymentType { RENT, BILL, LOAN, STAFF };

/// One rent, bill, loan repayment or wage.
struct PlayerPaymentData {
    int Date = 0; // the game day on which it was issued
    float Amount = 0;
    PlayerPaymentType PaymentType = PlayerPaymentType::RENT;
    float LatePaymentFee = 0;

    float TotalAmount() const { return Amount + LatePaymentFee; }
};

/// The state of one loan offer.
struct LoanData {
    int LoanID = -1;
    int TermLength = -1; // days
    int RemainingPayments = -1;
    bool Taken = false;

    void Reset() { *this = {LoanID}; }
};

/// The open order: each line holds one id and its count of boxes or pieces.
struct CartData {
    std::vector<std::shared_ptr<ItemQuantity>> ProductInCarts;
    std::vector<std::shared_ptr<ItemQuantity>> FurnituresInCarts;
};

struct DailyStatisticsData {
    int SatisfiedCustomerCount = 0;
    int CouldntFindProduct = 0;
    int ExpensiveProducts = 0;
    int ShortChangeAmount = 0; // a count of sales
    int TotalCustomerCount = 0;
    int StorePoint = 0;
    float CheckoutIncome = 0;
    // Costs are negative.
    float SupplyCosts = 0;
    float UpgradeCosts = 0;
    float BillCosts = 0;
    float RentCosts = 0;

    void Clear() { *this = {}; }
};

} // namespace tb
