/*
 * Connects the shop's rows to the pack controller and swaps the ad banner out while the shop is
 * open. Controller and ads are fetched from the GameController at each use and may be null.
 */
#include "services/framework/InappBox.h"

#include "foundation/startup/GameController.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "services/ads/AdmobAds.h"
#include "services/framework/IapController.h"

namespace tb {

namespace {

Ref<IapController> Packs() {
    const Ref<GameController> game = GameController::Instance();
    if (game && game->iapController)
        return game->iapController;
    Log::Error("There is no IapController");
    return {};
}

Ref<AdmobAds> Ads() { return GameController::Instance() ? GameController::Instance()->admobAds : nullptr; }

} // namespace

void IAPItem::Start() {
    if (const Ref<IapController> packs = Packs())
        IAPpack = packs->inappDatabase.GetPackNotInapp(typePack);
    btBuy->onClick.Connect(this, &IAPItem::OnClickBuy);
}

void IAPItem::OnClickBuy() {
    // An unlisted pack ends here without asking for the controller, so no error is logged.
    if (const Ref<IapController> packs = IAPpack ? Packs() : nullptr)
        packs->BuyProductNotInapp(typePack);
}

void InappBox::Show() {
    BaseBox::Show();
    if (const Ref<AdmobAds> ads = Ads())
        ads->DestroyBanner();
    OnCloseBox = [] {
        // Looked up again on closing, because the ads object may have changed or gone since the
        // shop opened.
        if (const Ref<AdmobAds> ads = Ads())
            ads->ShowBanner();
    };
}

} // namespace tb
