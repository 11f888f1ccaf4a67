#include "services/framework/InappBox.h"

#include "foundation/startup/GameController.h"
#include "platform/ui/Button.h"
#include "services/ads/AdmobAds.h"
#include "services/framework/IapController.h"

namespace tb {

void IAPItem::Start() {
    IAPpack = GameController::Instance()->iapController->inappDatabase.GetPackNotInapp(typePack);
    btBuy->onClick.Connect(this, &IAPItem::OnClickBuy);
}

void IAPItem::OnClickBuy() {
    if (IAPpack)
        GameController::Instance()->iapController->BuyProductNotInapp(typePack);
}

void InappBox::Show() { BaseBox::Show(); }

} // namespace tb
