#pragma once

namespace tb {

/// The kinds of pack in the shop.
enum class TypePackIAP {
    None,
    BeginnerPack,
    FindBundle,
    ProBundle,
    UtralBundle,
    LegendaryBundle,
    CoinShopPack_1 = 8,
    CoinShopPack_2,
    CoinShopPack_3,
    CoinShopPack_4,
    CoinShopPack_5,
    CoinShopPack_6,
    WeeklySale,
    PickOne_1,
    PickOne_2,
    PickOne_3,
    PickOne_4,
    PickOne_5,
    PickOne_6,
    PickOne_7,
    ExtralBundle,
    RoyalPassPack,
};

} // namespace tb
