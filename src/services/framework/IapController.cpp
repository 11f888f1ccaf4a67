/*
 * Handles the purchase of a pack from lookup to delivery. BuyProductNotInapp finds the pack and
 * chooses a path by its buy type; the coin and video paths end in Grant once their condition is
 * met.
 */
#include "services/framework/IapController.h"

#include "foundation/framework/UseProfile.h"
#include "foundation/messaging/EventDispatcher.h"
#include "foundation/startup/GameController.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "presentation/effects/MoneyEffectController.h"
#include "services/ads/AdmobAds.h"
#include "services/framework/GiftDatabase.h"

namespace tb {

namespace {

// The contents are granted before the event, so listeners find the profile up to date.
void Grant(const IAPPack& pack) {
    pack.Claim(true);
    EventDispatcher::Instance()->PostEvent(EventID::BUY_PRODUCT_SUCCESS, pack.type);
}

void BuyWithCoins(const IAPPack& pack) {
    // A balance equal to the price is enough: 100 coins buy a pack costing 100. With 99, only the
    // event is posted and nothing is taken.
    if (UseProfile::Coin() < pack.price)
        return EventDispatcher::Instance()->PostEvent(EventID::NOT_ENOUGH_COIN_TO_BUY, pack.type);
    // Paying through Claim with a negative amount also reports the coins as spent.
    GiftDatabase::Claim(GiftType::Coin, -pack.price, Reason::none);
    Grant(pack);
}

void BuyWithVideo(const std::shared_ptr<IAPPack>& pack) {
    const auto noVideo = [] {
        GameController::Instance()->moneyEffectController->SpawnEffectText_FlyUp(
            Input::PointerPosition(), "No video at the moment!", kWhite, true);
    };
    // The callback holds its own shared pointer, which keeps the pack alive until the ad has
    // finished.
    GameController::Instance()->admobAds->ShowVideoReward([pack] { Grant(*pack); }, noVideo, [] {},
                                                          "video_in_shop_" + pack->shortID);
}

} // namespace

int IapController::GetPriceNotInapp(TypePackIAP typePack) const {
    const std::shared_ptr<IAPPack> pack = inappDatabase.GetPackNotInapp(typePack);
    return pack ? pack->price : 0;
}

void IapController::BuyProductNotInapp(TypePackIAP typePack) {
    // Posted before the lookup and any payment, so it is no proof of a purchase; even an unknown
    // pack triggers it.
    EventDispatcher::Instance()->PostEvent(EventID::BUY_PRODUCT_SUCCESS_FIRST, NameOf(typePack));
    const std::shared_ptr<IAPPack> pack = inappDatabase.GetPackNotInapp(typePack);
    if (!pack)
        return Log::Error("There is no pack {}", NameOf(typePack));
    switch (pack->typeBuy) {
    case TypeBuy::Diamod: return;
    case TypeBuy::Video: return BuyWithVideo(pack);
    case TypeBuy::Coin: return BuyWithCoins(*pack);
    default: return Grant(*pack);
    }
}

} // namespace tb
