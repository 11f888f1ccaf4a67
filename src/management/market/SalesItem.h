/*
 * Declares a catalogue row that reads its names and types straight from the product's catalogue
 * entry and leaves count and prices to its base class.
 */
#pragma once

#include "management/market/SalesUIElement.h"
#include "world/catalogue/ProductSO.h"

namespace tb {

class Image;
class LocalizedText;
class ProductViewer;

/// A product in the catalogue. An arrow marks a cost that changed today.
class SalesItem final : public SalesUIElement {
public:
    Ref<Image> m_ProductIcon;
    Ref<Text> m_ProductAmountText;
    Ref<LocalizedText> m_ProductStorageTypeText;
    // One text serves both directions; its arrow and colour are set together when a cost changes.
    Ref<Text> m_PriceChangeIndicator;
    std::string m_IncreasedPriceArrow; // icon tags
    std::string m_DecreasedPriceArrow;
    Color m_IncreasedPriceColor;
    Color m_DecreasedPriceColor;

    std::string ProductName() const { return m_Product->TempProductName(); }
    const std::string& ProductBrand() const { return m_Product->ProductBrand; }
    DisplayType StorageType() const { return m_Product->ProductDisplayType; }
    ProductSO::ProductCategory ProductType() const { return m_Product->Category; }

    void Setup(int productID, Ref<ProductViewer> productViewer);
    /// The row keeps its count.
    void AddToCart();

private:
    void LoadCostChangesData();
    void CostChanged(const std::vector<int>& products);
    void MarkCostChange();

    // Null until Setup, and the getters above use it unchecked, so a row must be set up before it
    // is searched or filtered.
    const ProductSO* m_Product = nullptr;
    Ref<ProductViewer> m_ProductViewer;
};

} // namespace tb
