#pragma once

#include "platform/scene/Component.h"

namespace tb {

class MoneyPack;

/// The register's drawer, with one slot for each denomination.
class CheckoutDrawer final : public Component {
public:
    std::vector<Ref<MoneyPack>> m_MoneySlots;

    void SetMoneyInteraction(bool usable);

private:
    void OnCreate() override;

    Ref<Object> m_BanknoteCanvas;
};

} // namespace tb
