#pragma once

#include "platform/localization/LocalizationEntry.h"

namespace tb {

/// A loan offer. Terms are in days, and at least 1.
struct BankCreditSO {
    int ID = -1;
    LocalizationEntry LocalizedName;
    float Amount = 0;
    float DailyInterestPercent = 0; // a fraction: 0.01 is 1 % a day
    int RequiredPlayerLevel = 0;

    std::string CreditName() const;
    float DailyInterest() const { return Amount * DailyInterestPercent; }
    float DailyPayment(int termLength) const { return Amount / float(termLength) + DailyInterest(); }
    float ReturnPayment(int termLength) const { return Amount + DailyInterest() * float(termLength); }
    float RemainingPayment(int termLength, int remaining) const { return DailyPayment(termLength) * float(remaining); }
    /// The principal still to be billed, plus two days of interest.
    float EarlyPayOffAmount(int termLength, int remaining) const {
        return Amount / float(termLength) * float(remaining) + (DailyInterest() + DailyInterest());
    }
};

} // namespace tb
