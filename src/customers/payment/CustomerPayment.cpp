#include "customers/payment/CustomerPayment.h"

#include "platform/core/Random.h"
#include "presentation/onboarding/OnboardingManager.h"

namespace tb {

float CustomerPayment::GenerateRandomPayment(float totalPrice) {
    // The tutorial's cash sale has to need change, and a sale in which no cash changes hands cannot be approved.
    const Ref<OnboardingManager> tutorial = OnboardingManager::Instance();
    const bool mayBeExact = (!tutorial || tutorial->Step() > OnboardingManager::kTakeCash) && totalPrice > 0;
    if (mayBeExact && Random::Range(0.0f, 100.0f) <= ExactPaymentChance)
        return totalPrice;
    const float note = Random::Pick(BanknoteDenominations);
    return note + (totalPrice - std::fmod(totalPrice, note));
}

} // namespace tb
