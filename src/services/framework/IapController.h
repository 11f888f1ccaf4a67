#pragma once

#include "services/framework/IAPPack.h"

namespace tb {

/// Sells packs for coins, for a rewarded video, or for nothing.
class IapController final : public Component {
public:
    IAPDatabase inappDatabase;

    /// 0 for a pack that is not listed.
    int GetPriceNotInapp(TypePackIAP typePack) const;
    void BuyProductNotInapp(TypePackIAP typePack);
};

} // namespace tb
