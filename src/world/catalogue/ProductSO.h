#pragma once

#include "platform/core/Color.h"
#include "platform/drawing/Sprite.h"
#include "platform/localization/LocalizationEntry.h"
#include "platform/scene/Template.h"
#include "world/catalogue/DisplayType.h"
#include "world/grids/GridLayouts.h"

namespace tb {

struct ProductSO {
    enum class ProductCategory { EDIBLE, DRINK, CLEANING, BOOK };

    int ID = -1;
    std::string ProductName;
    LocalizationEntry LocalizedName;
    std::string ProductBrand;
    Sprite ProductIcon;
    DisplayType ProductDisplayType = DisplayType::SHELF;
    ProductCategory Category = ProductCategory::EDIBLE;
    Template ProductPrefab;
    int ProductAmountOnPurchase = 0;
    // Market costs per unit.
    float BasePrice = 0;
    float MinDynamicPrice = 0;
    float MaxDynamicPrice = 0;
    // Percent over the market cost.
    float OptimumProfitRate = 0;
    float MaxProfitRate = 0;
    ProductGridLayout GridLayoutInBox;
    ProductGridLayout GridLayoutInStorage; // on a display slot
    glm::ivec2 ItemGridSize{1, 1};         // cells of the checkout belt, each 0.1 m square
    Color ProductNameColor;
    float ProductNameSizeRatio = 1;

    std::string TempProductName() const;
    /// The brand and the localized name in rich text. It leaves a size tag open, so it goes last in a text.
    std::string ComplexName(float fontSize) const;
};

} // namespace tb
