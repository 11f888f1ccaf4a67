#pragma once

#include "platform/scene/Component.h"

namespace tb {

struct Achievement {
    std::string AchievementName;
    int goal = 0;
};

/// The achievements of a desktop storefront. None is connected, so nothing is ever awarded.
class SteamAchievements final : public Component {
public:
    Achievement m_50CheckoutAchievement;
    Achievement m_100CheckoutAchievement;
    Achievement m_PurchasedAllSectionsAchievement;

    void OnCompletedCheckout() {}
    void OnSectionPurchased(int /*id*/) {}
};

class SteamIntegration final : public Component {
public:
    Ref<SteamAchievements> m_SteamAchievements;
};

} // namespace tb
