#pragma once

#include "foundation/records/ItemQuantity.h"
#include "platform/scene/Component.h"

namespace tb {

struct DisplaySO;
struct ProductLicenseSO;
struct ProductSO;

/// For testing a scene: the X key has the first of these three that is set delivered, free of charge.
class Temp_BuySugar final : public Component {
public:
    const DisplaySO* display = nullptr;
    const ProductSO* product = nullptr;
    const ProductLicenseSO* productLicense = nullptr;
    int count = 1; // boxes of each

private:
    void Start() override;
    void Update() override;

    std::shared_ptr<ItemQuantity> salesItem = std::make_shared<ItemQuantity>();
};

} // namespace tb
