/*
 * Gives reward kinds their text names and looks up starting amounts. NameOf searches the table
 * returned by MembersOf, and CountOf searches the defaults declared in the header.
 */
#include "services/framework/GiftType.h"

namespace tb {

// The argument only selects the overload; its value is unused. The table is static, so the span
// stays valid. The macro takes value and name from one identifier, but a new enum member must
// still be added by hand.
std::span<const std::pair<GiftType, std::string_view>> MembersOf(GiftType) {
#define MEMBER(name) {GiftType::name, #name}
    // clang-format off
    static constexpr std::pair<GiftType, std::string_view> kMembers[] = {
        MEMBER(None), MEMBER(Coin), MEMBER(Health), MEMBER(ReturnItem), MEMBER(MangetItem), MEMBER(FanItem),
        MEMBER(IceItem), MEMBER(LightElectricItem), MEMBER(AddTimeItem), MEMBER(LightElectricInGame),
        MEMBER(AddTimeInGame), MEMBER(StarCampain), MEMBER(IQ), MEMBER(WeeklyChallgeneItem),
        MEMBER(X2WeeklyChallgeneItem), MEMBER(CoinChallengeItem), MEMBER(DiamodChallengeItem),
        MEMBER(RoyalChestFree_1), MEMBER(RoyalChestFree_2), MEMBER(RoyalChestFree_3), MEMBER(RoyalChestFree_4),
        MEMBER(RoyalChestFree_5), MEMBER(RoyalChestFree_6), MEMBER(RoyalChestIAP_1), MEMBER(RoyalChestIAP_2),
        MEMBER(RoyalChestIAP_3), MEMBER(RoyalChestIAP_4), MEMBER(RoyalChestIAP_5), MEMBER(RoyalChestIAP_6),
        MEMBER(RoyalPassItem), MEMBER(Max8Health), MEMBER(GoldName), MEMBER(HammerStory),
    };
    // clang-format on
#undef MEMBER
    return kMembers;
}

// ReturnItem gives "ReturnItem", while 3, which no member uses, gives "3".
std::string NameOf(GiftType type) {
    for (const auto& [member, name] : MembersOf(type)) {
        if (member == type)
            return std::string(name);
    }
    return std::to_string(int(type));
}

int GiftDefaults::CountOf(GiftType type, int fallback) {
    for (const auto& [kind, count] : DefaultItem) {
        if (kind == type)
            return count;
    }
    // Coin gives 50 whatever the fallback; a kind without a default, such as IQ, gives the
    // fallback.
    return fallback;
}

} // namespace tb
