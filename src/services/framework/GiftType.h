#pragma once

#include <optional>
#include <span>
#include <string>

namespace tb {

/// The kinds of reward. Their names are also their text form in preference keys and reports.
enum class GiftType {
    None,
    Coin,
    Health,
    ReturnItem = 4,
    MangetItem,
    FanItem,
    IceItem,
    LightElectricItem,
    AddTimeItem,
    LightElectricInGame,
    AddTimeInGame,
    StarCampain,
    IQ,
    WeeklyChallgeneItem,
    X2WeeklyChallgeneItem,
    CoinChallengeItem,
    DiamodChallengeItem,
    RoyalChestFree_1 = 50,
    RoyalChestFree_2,
    RoyalChestFree_3,
    RoyalChestFree_4,
    RoyalChestFree_5,
    RoyalChestFree_6,
    RoyalChestIAP_1,
    RoyalChestIAP_2,
    RoyalChestIAP_3,
    RoyalChestIAP_4,
    RoyalChestIAP_5,
    RoyalChestIAP_6,
    RoyalPassItem,
    Max8Health,
    GoldName,
    HammerStory,
};

std::span<const std::pair<GiftType, std::string_view>> MembersOf(GiftType);
/// Its number, for a value without a member.
std::string NameOf(GiftType type);

/// What a new profile holds.
namespace GiftDefaults {
inline constexpr int DefaultHealth = 5;
inline constexpr std::pair<GiftType, int> DefaultItem[] = {
    {GiftType::Coin, 50},   {GiftType::ReturnItem, 2},        {GiftType::MangetItem, 2},  {GiftType::FanItem, 2},
    {GiftType::IceItem, 2}, {GiftType::LightElectricItem, 1}, {GiftType::AddTimeItem, 1}, {GiftType::Health, 5},
};
int CountOf(GiftType type, int fallback);
} // namespace GiftDefaults

} // namespace tb
