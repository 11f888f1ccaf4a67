#pragma once

#include "presentation/framework/BaseBox.h"
#include "services/framework/IAPPack.h"

namespace tb {

class Button;

/// One row of the shop.
class IAPItem final : public Component {
public:
    TypePackIAP typePack = TypePackIAP::None;
    std::shared_ptr<IAPPack> IAPpack; // looked up by `typePack` when the row starts
    Ref<Button> btBuy;

    void OnClickBuy();

private:
    void Start() override;
};

/// The pack shop. The banner is hidden while it is open.
class InappBox final : public BaseBox {
public:
    std::vector<Ref<IAPItem>> lsPackItem;

    /// The one shop, not yet shown.
    static Ref<InappBox> Setup() { return Load(instance, "UI/ShopBox"); }
    void Show() override;

private:
    static inline Ref<InappBox> instance;
};

} // namespace tb
