/*
 * Describes what can be bought as furniture, with the shared data in a base and one derived type
 * for each kind that code has to tell apart.
 */
#pragma once

#include "platform/drawing/Sprite.h"
#include "platform/localization/LocalizationEntry.h"
#include "platform/scene/Template.h"
#include "world/catalogue/BoxSize.h"
#include "world/catalogue/DisplayType.h"

namespace tb {

struct FurnitureSO {
    // Makes the type polymorphic, so a pointer to the base can be tested with dynamic_cast.
    virtual ~FurnitureSO() = default;

    int ID = -1;
    LocalizationEntry LocalizedName;
    tb::BoxSize BoxSize = tb::BoxSize::_40x26x26;
    Sprite FurnitureIcon;
    Template FurniturePrefab;
    float Cost = 0;

    std::string FurnitureName() const;
};

struct DisplaySO final : FurnitureSO {
    tb::DisplayType DisplayType = tb::DisplayType::SHELF;
};

// Adds no data: the type itself marks the furniture as a rack.
struct RackSO final : FurnitureSO {};

enum class CheckoutType { MANUAL, SELF_CHECKOUT };

struct CheckoutSO final : FurnitureSO {
    tb::CheckoutType CheckoutType = tb::CheckoutType::MANUAL;
};

} // namespace tb
