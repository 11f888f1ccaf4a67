/*
 * Groups products under one licence, with its price and the level it requires.
 */
#pragma once

#include "platform/localization/LocalizationEntry.h"

#include <vector>

namespace tb {

// Declaring the type is enough, as the list holds only pointers.
struct ProductSO;

struct ProductLicenseSO {
    int ID = -1;
    LocalizationEntry LocalizedName;
    int RequiredPlayerLevel = 0; // a store level
    float PurchasingCost = 0;
    std::vector<const ProductSO*> Products;

    std::string LicenseName() const;
};

} // namespace tb
