/*
 * Keeps the ids of the licences held and turns them into three product id lists: what may be
 * ordered, everything the catalogue offers, and what the store's level makes customers expect. The
 * held ids come first in the start order, because the orderable list is worked out from them. A
 * purchase appends an id, rebuilds the orderable list and only then tells the listeners. A level
 * change touches the expected list alone.
 */
#include "management/licenses/ProductLicenseManager.h"

#include "foundation/save/SaveManager.h"
#include "management/store/StoreLevelManager.h"
#include "platform/core/Log.h"
#include "world/catalogue/IDManager.h"

namespace tb {
namespace {

void AppendProducts(const ProductLicenseSO& license, std::vector<int>& ids) {
    for (const ProductSO* product : license.Products)
        ids.push_back(product->ID);
}

// Unknown or repeated ids would count towards the missions, and a store holding only unknown ones could order nothing.
void DropDamaged(std::vector<int>& saved) {
    // The list is emptied first and refilled one id at a time, so the count looks only at ids
    // already kept. With 4, 4, 7, all known, the first 4 is kept, the second is logged and
    // dropped, and 7 is kept.
    for (const int id : std::exchange(saved, {})) {
        if (std::ranges::count(saved, id) > 0)
            Log::Warning("The saved licence {} is listed twice", id);
        else if (IDManager::Instance()->ProductLicenseSO(id))
            saved.push_back(id);
    }
}

} // namespace

// The unlocked products depend on the held licences, so that list has to be loaded before
// UpdateUnlockedProducts runs.
void ProductLicenseManager::Start() {
    LoadUnlockedLicenses();
    LoadAllProducts();
    LoadProductsExpectedByLevel();
    UpdateUnlockedProducts();
    StoreLevelManager::Instance()->onLevelChanged.Connect(this, &ProductLicenseManager::UpdateExpectedProducts);
}

bool ProductLicenseManager::IsLicenseUnlocked(int id) const {
    return std::ranges::find(*m_UnlockedLicenses, id) != m_UnlockedLicenses->end();
}

void ProductLicenseManager::PurchaseLicense(int licenseID) {
    m_UnlockedLicenses->push_back(licenseID);
    UpdateUnlockedProducts();
    // Raised last, because a listener such as the product catalogue reads UnlockedProducts() in
    // its handler and must find the new products there.
    onLicensePurchased.Raise(licenseID);
}

void ProductLicenseManager::LoadUnlockedLicenses() {
    for (const ProductLicenseSO* license : m_DefaultUnlockedLicenses)
        m_UnlockedLicenses->push_back(license->ID);
    SharedList<int>& saved = SaveManager::Instance()->Progression->UnlockedLicenses;
    // Cleaned before it is adopted, so damaged ids do not get into the held licences from the
    // save.
    DropDamaged(*saved);
    AdoptSaved(m_UnlockedLicenses, saved);
}

void ProductLicenseManager::LoadAllProducts() {
    for (const ProductLicenseSO* license : m_Licenses)
        AppendProducts(*license, m_AllProducts);
}

void ProductLicenseManager::LoadProductsExpectedByLevel() {
    const int level = StoreLevelManager::Instance()->CurrentLevel();
    for (const ProductLicenseSO* license : m_Licenses) {
        if (license->RequiredPlayerLevel <= level)
            AppendProducts(*license, m_ProductsExpectedByLevel);
    }
}

void ProductLicenseManager::UpdateUnlockedProducts() {
    // Rebuilt from nothing each time, so repeated calls do not add the products of a licence
    // again.
    m_UnlockedProducts.clear();
    for (int id : *m_UnlockedLicenses) {
        if (const ProductLicenseSO* license = IDManager::Instance()->ProductLicenseSO(id))
            AppendProducts(*license, m_UnlockedProducts);
    }
}

// Customers do not lower their expectations with the level.
void ProductLicenseManager::UpdateExpectedProducts(bool levelUp) {
    if (!levelUp)
        return;
    const int level = StoreLevelManager::Instance()->CurrentLevel();
    for (const ProductLicenseSO* license : m_Licenses) {
        // Equality, since lower levels are in the list already: a store loaded at level 3 took all
        // licences up to 3, and reaching 4 adds those that need exactly 4.
        if (license->RequiredPlayerLevel == level)
            AppendProducts(*license, m_ProductsExpectedByLevel);
    }
}

} // namespace tb
