#pragma once

#include "platform/scene/SceneSingleton.h"

namespace tb {

struct ProductLicenseSO;

/// The licences that the store holds, and from them which products it may order and which its customers ask for.
class ProductLicenseManager final : public SceneSingleton<ProductLicenseManager> {
public:
    std::vector<const ProductLicenseSO*> m_Licenses; // in catalogue order
    std::vector<const ProductLicenseSO*> m_DefaultUnlockedLicenses;

    Signal<int> onLicensePurchased; // licence id
    Signal<> onDisabled;

    const std::vector<const ProductLicenseSO*>& Licenses() const { return m_Licenses; }
    const std::vector<int>& UnlockedProducts() const { return m_UnlockedProducts; }
    const std::vector<int>& AllPoducts() const { return m_AllProducts; }
    /// The products of every licence that the store's level has reached, held or not.
    const std::vector<int>& ProductsExpectedByLevel() const { return m_ProductsExpectedByLevel; }
    /// The starter licence is not counted.
    int UnlockedLicenseCount() const { return int(m_UnlockedLicenses->size()) - 1; }
    bool IsLicenseUnlocked(int id) const;

    /// The caller checks the level and takes the money.
    void PurchaseLicense(int licenseID);

private:
    void Start() override;
    void OnDisable() override { onDisabled.Raise(); }

    void LoadUnlockedLicenses();
    void LoadAllProducts();
    void LoadProductsExpectedByLevel();
    void UpdateUnlockedProducts();
    void UpdateExpectedProducts(bool levelUp);

    std::shared_ptr<std::vector<int>> m_UnlockedLicenses = std::make_shared<std::vector<int>>();
    std::vector<int> m_UnlockedProducts;
    std::vector<int> m_AllProducts;
    std::vector<int> m_ProductsExpectedByLevel;
};

} // namespace tb
