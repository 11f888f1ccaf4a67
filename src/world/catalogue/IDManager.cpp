/*
 * Looks up data assets by id with a linear search through the list of the wanted kind. The
 * look-ups by id share Find, which settles what happens on a miss, while DisplayIDByType goes the
 * other way, from a display's type to its id.
 */
#include "world/catalogue/IDManager.h"

#include "platform/core/Log.h"

namespace tb {
namespace {

// The first match wins if an id occurs twice. The entries are dereferenced unchecked, so a list
// must not contain null.
template <class Asset> const Asset* Find(const IDManager::List<Asset>& assets, int id, const char* kind) {
    for (const Asset* asset : assets) {
        if (asset->ID == id)
            return asset;
    }
    if (id != -1)
        Log::Error("Couldn't find any {} with id: {}", kind, id);
    return nullptr;
}

} // namespace

const ProductSO* IDManager::ProductSO(int id) const { return Find(m_Products, id, "ProductSO"); }
const FurnitureSO* IDManager::FurnitureSO(int id) const { return Find(m_Furnitures, id, "FurnitureSO"); }
const SectionSO* IDManager::SectionSO(int id) const { return Find(m_Sections, id, "SectionSO"); }
const StorageSO* IDManager::StorageSO(int id) const { return Find(m_StorageSections, id, "StorageSO"); }
const BankCreditSO* IDManager::BankCreditSO(int id) const { return Find(m_BankCredits, id, "Bank Credit"); }
const CashierSO* IDManager::CashierSO(int id) const { return Find(m_Cashiers, id, "CashierSO"); }
const RestockerSO* IDManager::RestockerSO(int id) const { return Find(m_Restockers, id, "RestockerSO"); }
const BoxSO* IDManager::BoxSO(int id) const { return Find(m_Boxes, id, "BoxSO"); }

const ProductLicenseSO* IDManager::ProductLicenseSO(int id) const {
    // This only logs; the search still runs, so an id other than -1 then logs an error as well.
    if (m_ProductLicenses.empty())
        Log::Info("m_ProductLicenses in IDManager is null");
    return Find(m_ProductLicenses, id, "ProductLicenseSO");
}

int IDManager::DisplayIDByType(DisplayType type) const {
    for (const DisplaySO* display : m_Displays) {
        if (display->DisplayType == type)
            return display->ID;
    }
    Log::Error("A display reference with type of {} is missing from IDManager", NameOf(type));
    // FurnitureSO turns this value into null without logging a second error.
    return -1;
}

} // namespace tb
