/*
 * Names packs, grants their contents and finds them by type. Claim passes every line to
 * GiftDatabase first and then shows the same lines in a reward popup.
 */
#include "services/framework/IAPPack.h"

#include "services/framework/GiftDatabase.h"
#include "services/framework/PopupRewardBase.h"

#include <array>

namespace tb {

// Names are found by enum value, so "6" and "7" hold places that keep CoinShopPack_1 at 8. Past
// the last entry, 23, the number itself is returned.
std::string NameOf(TypePackIAP type) {
    // clang-format off
    static constexpr std::array kNames{
        "None", "BeginnerPack", "FindBundle", "ProBundle", "UtralBundle", "LegendaryBundle", "6", "7",
        "CoinShopPack_1", "CoinShopPack_2", "CoinShopPack_3", "CoinShopPack_4", "CoinShopPack_5", "CoinShopPack_6",
        "WeeklySale", "PickOne_1", "PickOne_2", "PickOne_3", "PickOne_4", "PickOne_5", "PickOne_6", "PickOne_7",
        "ExtralBundle", "RoyalPassPack"};
    // clang-format on
    return std::size_t(type) < kNames.size() ? kNames[std::size_t(type)] : std::to_string(int(type));
}

void IAPPack::Claim(bool) const {
    std::vector<GiftRewardShow> rows;
    for (const auto& [kind, line] : itemsResult) {
        // A pack got by video is reported with no reason, whatever its reasonBuy says.
        GiftDatabase::Claim(kind, line.amount, typeBuy == TypeBuy::Video ? Reason::none : reasonBuy, line.isUnlimited,
                            true);
        rows.push_back({.type = kind, .amount = line.amount, .isUnlimited = line.isUnlimited});
    }
    // The rewards are already granted, so a missing popup costs only the display.
    if (const Ref<RewardIAPBox> popup = RewardIAPBox::Setup2(rows.size() > 1))
        popup->Show(std::move(rows), actClaimDone);
}

std::shared_ptr<IAPPack> IAPDatabase::GetPackNotInapp(TypePackIAP type) const {
    const auto found = std::ranges::find(lstPacksNotInapp, type, &IAPPack::type);
    return found == lstPacksNotInapp.end() ? nullptr : *found;
}

} // namespace tb
