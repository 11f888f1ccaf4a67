#pragma once

#include "world/catalogue/IDManager.h"

namespace tb {

/// Owns the data assets of assets/catalogue/. Making one reads and checks them all, and throws a `FatalError` that
/// names the file and the field of the first broken rule.
struct Catalogue {
    Catalogue();
    Catalogue(const Catalogue&) = delete;

    static const Catalogue& Current();

    std::vector<BoxSO> boxes;
    std::vector<ProductSO> products;
    std::vector<ProductLicenseSO> licenses;
    std::vector<std::unique_ptr<FurnitureSO>> furniture;
    std::vector<SectionSO> sections;
    std::vector<StorageSO> storageSections;
    std::vector<BankCreditSO> loans;
    std::vector<CashierSO> cashiers;
    std::vector<RestockerSO> restockers;
};

/// Gives the scene its `IDManager`.
void BuildCatalogue();

} // namespace tb
