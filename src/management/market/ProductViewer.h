#pragma once

#include "management/computer/RowList.h"
#include "management/market/SalesItem.h"

namespace tb {

class Dropdown;
class MarketShoppingCart;

/// The catalogue of unlocked products, with its search and its two filters.
class ProductViewer final : public Component {
public:
    enum class FilterType { NAME, STORAGE_TYPE, PRODUCT_TYPE };

    /// A hidden row, and which filters hide it.
    struct FilteredItem {
        Ref<SalesItem> Product;
        bool FilteredByName = false;
        bool FilteredByStorageType = false;
        bool FilteredByProductType = false;

        bool Filtered() const { return FilteredByName || FilteredByStorageType || FilteredByProductType; }
        bool& FilteredBy(FilterType type);
    };

    RowList<SalesItem> m_SalesItems;
    Ref<InputField> m_SearchBar;
    // Option 0 is "all"; the others are spelled as the enumerators that they stand for.
    Ref<Dropdown> m_StorageTypeDropdown;
    Ref<Dropdown> m_ProductTypeDropdown;
    Ref<Object> m_NoProductIndicator;
    Ref<MarketShoppingCart> m_ShoppingCart;

    Ref<MarketShoppingCart> ShoppingCart() const { return m_ShoppingCart; }

    /// By name or brand, in any letter case.
    void Search(const std::string& text);
    void FilterByStorageType(int index);
    void FilterByProductType(int index);
    void AddFilter(Ref<SalesItem> item, FilterType type);
    void RemoveFilter(Ref<SalesItem> item, FilterType type);
    /// Null for a row that shows.
    FilteredItem* IsFiltered(Ref<SalesItem> item);

private:
    void Start() override;

    void SpawnUnlockedProducts();
    void UpdateUnlockedProducts(int licenseID);
    void Filter(FilterType type, const std::function<bool(const SalesItem&)>& passes);
    void UpdateNoProductIndicator();

    int m_CurrentStorageTypeFilter = 0;
    int m_CurrentProductTypeFilter = 0;
    std::vector<FilteredItem> m_FilteredProducts;
};

} // namespace tb
