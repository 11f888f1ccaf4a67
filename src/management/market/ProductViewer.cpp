/*
 * Makes a row for each unlocked product and hides those that fail the search or one of the two
 * dropdown filters. The three tests work independently: each pass sets or clears only its own flag
 * on a row, and a row shows again once no flag is left. Only hidden rows have an entry in the
 * filter list, so its size tells whether anything is left to see. A licence bought later appends
 * its rows to the existing ones.
 */
#include "management/market/ProductViewer.h"

#include "management/licenses/ProductLicenseManager.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "presentation/localization/EnumNames.h"
#include "world/catalogue/ProductLicenseSO.h"

namespace tb {
namespace {

/// Covers ASCII and the accented letters of Latin-1, whose capitals in UTF-8 are C3 80 to C3 9E.
std::string LowerCase(std::string text) {
    unsigned char previous = 0;
    for (char& byte : text) {
        const unsigned char code = static_cast<unsigned char>(byte);
        // The second byte counts as a capital only after C3, since other characters also contain
        // bytes in that range. É, which is C3 89, becomes C3 A9, or é; the step of 20 hex is the
        // same as from A to a.
        if ((code >= 'A' && code <= 'Z') || (previous == 0xC3 && code >= 0x80 && code <= 0x9E))
            byte = char(code + 0x20);
        previous = code;
    }
    return text;
}

} // namespace

void ProductViewer::Start() {
    ProductLicenseManager::Instance()->onLicensePurchased.Connect(this, &ProductViewer::UpdateUnlockedProducts);
    SpawnUnlockedProducts();
    if (m_SearchBar)
        m_SearchBar->onValueChanged.Connect(this, &ProductViewer::Search);
    if (m_StorageTypeDropdown)
        m_StorageTypeDropdown->onValueChanged.Connect(this, &ProductViewer::FilterByStorageType);
    if (m_ProductTypeDropdown)
        m_ProductTypeDropdown->onValueChanged.Connect(this, &ProductViewer::FilterByProductType);
}

void ProductViewer::SpawnUnlockedProducts() {
    for (int id : ProductLicenseManager::Instance()->UnlockedProducts())
        m_SalesItems.Add().Setup(id, this);
}

// Adds just the rows of the new licence, so existing rows keep their counts. An id that is not in
// the catalogue adds nothing.
void ProductViewer::UpdateUnlockedProducts(int licenseID) {
    const auto& licenses = ProductLicenseManager::Instance()->Licenses();
    const auto license = std::ranges::find(licenses, licenseID, &ProductLicenseSO::ID);
    if (license == licenses.end())
        return;
    for (const ProductSO* product : (*license)->Products)
        m_SalesItems.Add().Setup(product->ID, this);
    UpdateNoProductIndicator();
}

void ProductViewer::Search(const std::string& text) {
    // The wanted text is lowered once and each name as it is compared. Empty text is found in
    // every name, so clearing the search bar lifts the name filter from all rows.
    const auto holdsText = [wanted = LowerCase(text)](const std::string& name) {
        return LowerCase(name).find(wanted) != std::string::npos;
    };
    Filter(FilterType::NAME,
           [&](const SalesItem& item) { return holdsText(item.ProductName()) || holdsText(item.ProductBrand()); });
}

void ProductViewer::FilterByStorageType(int index) {
    // Choosing the option that is already active returns before the rows are walked.
    if (std::exchange(m_CurrentStorageTypeFilter, index) == index)
        return;
    Filter(FilterType::STORAGE_TYPE, [&](const SalesItem& item) {
        return index == 0 ||
               m_StorageTypeDropdown->Options().at(index) == kDisplayTypeNames.at(int(item.StorageType()));
    });
}

void ProductViewer::FilterByProductType(int index) {
    if (std::exchange(m_CurrentProductTypeFilter, index) == index)
        return;
    Filter(FilterType::PRODUCT_TYPE, [&](const SalesItem& item) {
        return index == 0 || m_ProductTypeDropdown->Options().at(index) == kCategoryNames.at(int(item.ProductType()));
    });
}

// A row hidden by both search and storage type stays hidden when the search is cleared, because
// only the name flag is lifted.
void ProductViewer::Filter(FilterType type, const std::function<bool(const SalesItem&)>& passes) {
    for (const Ref<SalesItem>& item : m_SalesItems) {
        if (passes(*item))
            RemoveFilter(item, type);
        else
            AddFilter(item, type);
    }
}

bool& ProductViewer::FilteredItem::FilteredBy(FilterType type) {
    switch (type) {
    case FilterType::NAME: return FilteredByName;
    case FilterType::STORAGE_TYPE: return FilteredByStorageType;
    case FilterType::PRODUCT_TYPE: break;
    }
    return FilteredByProductType;
}

// The pointer leads into the vector, so it is good only until an entry is added or erased.
ProductViewer::FilteredItem* ProductViewer::IsFiltered(Ref<SalesItem> item) {
    const auto found = std::ranges::find(m_FilteredProducts, item, &FilteredItem::Product);
    return found == m_FilteredProducts.end() ? nullptr : &*found;
}

void ProductViewer::AddFilter(Ref<SalesItem> item, FilterType type) {
    if (!IsFiltered(item))
        m_FilteredProducts.push_back({item, {}});
    // Looked up afresh, because the push_back above may have moved the entries.
    IsFiltered(item)->FilteredBy(type) = true;
    item->Owner().SetActive(false);
    UpdateNoProductIndicator();
}

void ProductViewer::RemoveFilter(Ref<SalesItem> item, FilterType type) {
    if (FilteredItem* entry = IsFiltered(item)) {
        entry->FilteredBy(type) = false;
        // Read before the erase below, which can remove this entry. The erase drops entries with
        // no flag left, keeping the list to hidden rows.
        item->Owner().SetActive(!entry->Filtered());
        std::erase_if(m_FilteredProducts, std::not_fn(&FilteredItem::Filtered));
    }
    UpdateNoProductIndicator();
}

void ProductViewer::UpdateNoProductIndicator() {
    // With 12 unlocked products the notice appears at 12 hidden rows. It also appears when nothing
    // is unlocked, as 0 is not less than 0.
    m_NoProductIndicator->SetActive(m_FilteredProducts.size() >=
                                    ProductLicenseManager::Instance()->UnlockedProducts().size());
}

} // namespace tb
