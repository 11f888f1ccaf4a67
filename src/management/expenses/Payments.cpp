/*
 * Creates payment records and filters lists of them by their day of issue.
 */
#include "management/expenses/Payments.h"

#include "foundation/records/BusinessRecords.h"

namespace tb {

Payment MakePayment(PlayerPaymentType type, float amount, int date) {
    return std::make_shared<PlayerPaymentData>(PlayerPaymentData{.Date = date, .Amount = amount, .PaymentType = type});
}

bool AnyIssuedOn(const Payments& payments, int day) {
    return std::ranges::any_of(payments, [day](const Payment& payment) { return payment->Date == day; });
}

// Filters a copy, so the caller's list stays as it was. With days 3, 4 and 5, a limit of 4 keeps 3
// and 4.
Payments IssuedUpTo(const Payments& payments, int day) {
    Payments found = payments;
    std::erase_if(found, [day](const Payment& payment) { return payment->Date > day; });
    return found;
}

} // namespace tb
