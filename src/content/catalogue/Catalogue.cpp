/*
 * Reads the catalogue's files into typed assets and lists them in the scene's registry. The
 * Catalogue owns the assets, while IDManager gets plain pointers to them, so the Catalogue must
 * outlive the registry and its lists must not change once BuildCatalogue has run. The readers
 * check ranges as they go, so a wrong entry is reported at its own place in the file.
 */
#include "content/catalogue/Catalogue.h"

#include "content/catalogue/CatalogueFields.h"
#include "content/catalogue/CatalogueGoods.h"
#include "content/catalogue/CatalogueScene.h"
#include "content/catalogue/CatalogueTemplates.h"
#include "content/furniture/Furnishing.h"
#include "content/people/PeopleTemplates.h"
#include "content/store/StoreLayout.h"
#include "platform/core/RunLocal.h"

#include <fmt/format.h>

namespace tb {
namespace {

using namespace CatalogueFields;

std::unique_ptr<FurnitureSO> NewFurniture(const AssetNode& entry) {
    enum class Kind { Plain, Display, Rack, Checkout };
    // The words must stand in the order of Kind's values, since a word's place in the list gives
    // the value.
    const auto kind = entry["kind"].Enum<Kind>({"plain", "display", "rack", "checkout"});
    if (kind == Kind::Rack)
        return std::make_unique<RackSO>();
    if (kind == Kind::Checkout)
        return std::make_unique<CheckoutSO>();
    if (kind == Kind::Plain)
        return std::make_unique<FurnitureSO>();
    // A display needs one field more than the other kinds, so it is filled in here; ReadFurniture
    // sets what they have in common.
    auto display = std::make_unique<DisplaySO>();
    display->DisplayType = Display(entry["display"]);
    return display;
}

std::unique_ptr<FurnitureSO> ReadFurniture(const AssetNode& entry) {
    CatalogueScene::CheckFurniture(entry);
    std::unique_ptr<FurnitureSO> piece = NewFurniture(entry);
    piece->ID = entry["id"].Int();
    piece->LocalizedName = Name(entry["name"]);
    piece->BoxSize = Box(entry["box"]);
    // The icon and the template are both looked up by ID, so the ID must be set before them.
    piece->FurnitureIcon = FurnitureIcon(piece->ID);
    piece->FurniturePrefab = FurnitureTemplate(piece->ID);
    piece->Cost = Amount(entry["cost"]);
    return piece;
}

template <class Area> std::vector<Area> ReadAreas(const std::string& file, std::size_t built) {
    std::vector<Area> areas;
    for (const AssetNode& entry : NumberedEntries(file)) {
        // Tested before the entry is added: with room for 3, the fourth entry finds 3 in the list
        // and is refused.
        entry.Require(areas.size() < built, fmt::format("is one too many: the building has room for {}", built));
        const int id = entry["id"].Int();
        // Storage has no rent, and for it the field is not even looked up, so its file may leave
        // it out.
        const float rent = std::is_same_v<Area, SectionSO> ? Amount(entry["dailyRent"]) : 0;
        // Both kinds of area are filled by position, so a field added to or moved in their types
        // must be changed here too. The ID less one is a zero-based index: area 1 gets 0.
        areas.push_back({{id, Amount(entry["cost"]), Name(entry["name"]), Level(entry["level"]), id - 1, rent}});
    }
    return areas;
}

// The interest is a fraction from 0 to 1, although its member speaks of per cent.
BankCreditSO ReadLoan(const AssetNode& entry) {
    return {.ID = entry["id"].Int(),
            .LocalizedName = Name(entry["name"]),
            .Amount = entry["amount"].Positive(),
            .DailyInterestPercent = entry["dailyInterest"].Float(0, 1),
            .RequiredPlayerLevel = Level(entry["level"])};
}

// The goal starts at 2 checkouts, so an entry with fewer is refused; a restocker's goal in racks
// may be 0.
CashierSO ReadCashier(const AssetNode& entry) {
    CatalogueScene::CheckCashier(entry);
    return {.ID = entry["id"].Int(),
            .CashierName = entry["name"].String(),
            .DailyWage = Amount(entry["dailyWage"]),
            .HiringCost = Amount(entry["hiringCost"]),
            .CheckoutGoalToUnlock = entry["checkouts"].Int(2, 1'000'000),
            .RequiredStoreLevel = Level(entry["level"]),
            .CashierPrefab = CashierTemplate(entry["id"].Int())};
}

RestockerSO ReadRestocker(const AssetNode& entry) {
    CatalogueScene::CheckRestocker(entry);
    return {.ID = entry["id"].Int(),
            .RestockerName = entry["name"].String(),
            .DailyWage = Amount(entry["dailyWage"]),
            .HiringCost = Amount(entry["hiringCost"]),
            .RackGoalToUnlock = entry["racks"].Int(0, 100),
            .RequiredStoreLevel = Level(entry["level"]),
            .RestockerPrefab = RestockerTemplate(entry["id"].Int())};
}

// Takes the address of each element, so the vector must neither grow nor be replaced while the
// list is in use. The reference in the loop is essential: a copy would leave pointers to a dead
// variable.
template <class Asset> IDManager::List<Asset> Listed(const std::vector<Asset>& assets) {
    IDManager::List<Asset> list;
    for (const Asset& asset : assets)
        list.push_back(&asset);
    return list;
}

} // namespace

Catalogue::Catalogue() {
    for (const AssetNode& entry : NumberedEntries("furniture.json"))
        furniture.push_back(ReadFurniture(entry));
    // The list must have exactly kPlantId entries, so adding a model means keeping the file and
    // that constant in step.
    Assets::Load("catalogue/furniture.json").Require(furniture.size() == kPlantId, "needs an entry for every model");
    // Gets the catalogue itself, with the furniture already read, and adds the goods to it.
    ReadGoods(*this);
    sections = ReadAreas<SectionSO>("sections.json", StoreLayout::kSections.size());
    storageSections = ReadAreas<StorageSO>("storage_sections.json", StoreLayout::kStorageSections.size());
    for (const AssetNode& entry : Entries("loans.json"))
        loans.push_back(ReadLoan(entry));
    for (const AssetNode& entry : NumberedEntries("cashiers.json"))
        cashiers.push_back(ReadCashier(entry));
    for (const AssetNode& entry : NumberedEntries("restockers.json"))
        restockers.push_back(ReadRestocker(entry));
}

// Hands out a const reference, which keeps callers from changing the lists that the registry
// points into.
const Catalogue& Catalogue::Current() { return RunLocal<Catalogue>(); }

void BuildCatalogue() {
    const Catalogue& catalogue = Catalogue::Current();
    auto& registry = Object::Create("Catalogue").Add<IDManager>();
    registry.m_Products = Listed(catalogue.products);
    registry.m_BankCredits = Listed(catalogue.loans);
    registry.m_ProductLicenses = Listed(catalogue.licenses);
    registry.m_Sections = Listed(catalogue.sections);
    registry.m_StorageSections = Listed(catalogue.storageSections);
    registry.m_Cashiers = Listed(catalogue.cashiers);
    registry.m_Restockers = Listed(catalogue.restockers);
    registry.m_Boxes = Listed(catalogue.boxes);
    // Furniture is kept by unique_ptr because its entries are of several derived types, so Listed
    // does not fit and the pointers are taken out here.
    for (const std::unique_ptr<FurnitureSO>& piece : catalogue.furniture) {
        registry.m_Furnitures.push_back(piece.get());
        // The cast gives null for anything but a display, so displays appear in both lists and the
        // other pieces in one.
        if (const auto* display = dynamic_cast<const DisplaySO*>(piece.get()))
            registry.m_Displays.push_back(display);
    }
}

} // namespace tb
