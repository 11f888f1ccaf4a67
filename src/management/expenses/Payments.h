#pragma once

#include <memory>
#include <vector>

namespace tb {

struct PlayerPaymentData;
enum class PlayerPaymentType;

/// Records are shared between the managers, the save and the computer's rows, and compared by identity.
using Payment = std::shared_ptr<PlayerPaymentData>;
using Payments = std::vector<Payment>;

Payment MakePayment(PlayerPaymentType type, float amount, int date);
bool AnyIssuedOn(const Payments& payments, int day);
/// Those that were issued on that day or before it, in order.
Payments IssuedUpTo(const Payments& payments, int day);

} // namespace tb
