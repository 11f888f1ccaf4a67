#pragma once

#include <array>

/// How much cash a customer offers.
namespace tb::CustomerPayment {

inline constexpr float ExactPaymentChance = 30; // percent
/// Drawn by index, so the small notes are twice as likely.
inline constexpr std::array<float, 8> BanknoteDenominations{1, 1, 5, 5, 10, 20, 50, 100};

float GenerateRandomPayment(float totalPrice);

} // namespace tb::CustomerPayment
