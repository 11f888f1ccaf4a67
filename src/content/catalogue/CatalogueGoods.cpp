/*
 * Turns boxes.json, products.json and licenses.json into boxes, products and licences, and refuses
 * data that breaks the game's rules. The order is fixed: a product is checked against the boxes
 * and furniture read before it, and a licence points at products already in place. Those pointers
 * lead straight into `catalogue.products`, so that vector must not grow or move its elements
 * afterwards. Counts per box, display slot and rack slot go through `Pack`, which makes a grid of
 * them or fails. The last checks look at what a new game starts with.
 */
#include "content/catalogue/CatalogueGoods.h"

#include "content/Palette.h"
#include "content/catalogue/CatalogueFields.h"
#include "content/catalogue/CatalogueTemplates.h"
#include "content/catalogue/Packing.h"
#include "content/checkout/CustomerTuning.h"
#include "content/products/ProductArt.h"
#include "foundation/save/SaveContainers.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

namespace tb {
namespace {

using namespace CatalogueFields;

// `CounterLayout::kBeltCell` has to hold the same value, or products would claim the wrong number
// of cells on the belt.
constexpr float kBeltCell = 0.1f; // metres

// Fails on the count's own field and says how many would have fitted. A count of 0 is refused
// before any packing.
Packing Pack(const AssetNode& count, Vec3 item, Vec3 room) {
    const std::optional<Packing> packing = Packing::Fit(count.Int(1, 200), item, room);
    if (!packing)
        count.Fail(fmt::format("is more than the {} that fit", Packing::Capacity(item, room)));
    return *packing;
}

BoxSO ReadBox(const AssetNode& entry) {
    BoxSO box{.ID = entry["id"].Int(), .BoxSize = Box(entry["size"])};
    const Vec3 outside = BoxDimensions(box.BoxSize);
    const Packing rack = Pack(entry["perRackSlot"], outside, kRackSlotRoom);
    box.BoxPrefab = BoxTemplate(box.ID, box.BoxSize);
    // For a box whose origin is the middle of its floor, the top comes to 0 and the near edge to z
    // -0.15: a box 0.3 deep has its middle at z 0, one 0.2 deep at -0.05.
    box.PositionOffset = {0, -outside.y, outside.z / 2 - 0.15f}; // every size has its near top edge in the same place
    box.GridLayout = {box.BoxSize, entry["perRackSlot"].Int(), rack.first, {}, rack.spacing, rack.placement};
    return box;
}

// Each price is read with the one before as its lower limit, which keeps min <= base <= max.
void ReadPrices(const AssetNode& entry, ProductSO& product) {
    const AssetNode cost = entry["cost"];
    product.MinDynamicPrice = Amount(cost["min"]);
    product.BasePrice = cost["base"].Float(product.MinDynamicPrice, 10'000);
    product.MaxDynamicPrice = cost["max"].Float(product.BasePrice, 10'000);

    const AssetNode rate = entry["profitRate"];
    product.OptimumProfitRate = rate["optimum"].Positive();
    product.MaxProfitRate = rate["max"].Float();
    rate["max"].Require(product.MaxProfitRate > product.OptimumProfitRate, "must be above the optimum");
    rate["max"].Require(product.MaxProfitRate <= 100 + 2 * product.OptimumProfitRate,
                        "must be at most 100 + 2 x the optimum, where the price slider ends");

    // A minimum of 10 and an optimum of 20 give a market price of 12 and a low end of 10 - 1.2 -
    // 0.01 = 8.79. A minimum of 0.01 gives -0.0012, which rounds to 0 and is refused.
    const float marketPrice = product.MinDynamicPrice * (1 + product.OptimumProfitRate / 100);
    cost["min"].Require(RoundToCents(product.MinDynamicPrice - marketPrice / 10 - 0.01f) > 0,
                        "is so low that the price slider would reach 0");
}

void ReadGrids(const AssetNode& entry, Vec3 unit, ProductSO& product) {
    const BoxSize box = Box(entry["box"]);
    const auto grid = [&](const AssetNode& count, Vec3 room) {
        const Packing packing = Pack(count, unit, room);
        return ProductGridLayout{box, count.Int(), packing.first, {}, packing.spacing, packing.placement};
    };
    product.GridLayoutInBox = grid(entry["perBox"], BoxDimensions(box) - 2 * kBoxWall);
    product.GridLayoutInBox.productAngles = {0, 180, 0}; // towards whoever carries the box
    product.GridLayoutInStorage = grid(entry["perSlot"], kDisplaySlotRoom);
    product.ProductAmountOnPurchase = product.GridLayoutInBox.productCount;
    // Whole cells, rounded up: 0.21 m takes 3. The 0.001 keeps a product of 0.2 m at 2 cells when
    // the division comes out a hair above 2.
    product.ItemGridSize = glm::ceil(Vec2(unit.x, unit.z) / kBeltCell - 0.001f);
}

// Furniture that is no `DisplaySO` gives null in the cast and is passed over.
bool HasDisplayFor(const Catalogue& catalogue, DisplayType type) {
    return std::ranges::any_of(catalogue.furniture, [&](const auto& piece) {
        const auto* display = dynamic_cast<const DisplaySO*>(piece.get());
        return display && display->DisplayType == type;
    });
}

ProductSO ReadProduct(const AssetNode& entry, const Catalogue& catalogue) {
    const Package package = Package::Read(entry);
    ProductSO product{
        .ID = entry["id"].Int(),
        .ProductName = entry["name"].String(),
        .LocalizedName = Name(entry["name"]),
        .ProductBrand = package.brand,
        .ProductIcon = ProductIcon(package),
        .ProductDisplayType = Display(entry["display"]),
        .Category = entry["category"].Enum<ProductSO::ProductCategory>({"EDIBLE", "DRINK", "CLEANING", "BOOK"}),
        .ProductPrefab = ProductTemplate(entry["name"].String(), package),
        .ProductNameColor = Palette::kTeal,
        .ProductNameSizeRatio = 0.9f,
    };
    ReadPrices(entry, product);
    ReadGrids(entry, package.size, product);
    entry["display"].Require(HasDisplayFor(catalogue, product.ProductDisplayType), "is not in furniture.json");
    entry["box"].Require(std::ranges::count(catalogue.boxes, product.GridLayoutInBox.boxSize, &BoxSO::BoxSize) > 0,
                         "is not in boxes.json");
    return product;
}

// Compares addresses, not ids, so `product` must be the element of `catalogue.products` itself and
// not a copy.
bool IsLicensed(const Catalogue& catalogue, const ProductSO& product) {
    return std::ranges::any_of(catalogue.licenses, [&](const ProductLicenseSO& license) {
        return std::ranges::count(license.Products, &product) > 0;
    });
}

// The licence joins the catalogue before its products do, so `IsLicensed` sees it too, and a
// product listed twice in one licence is refused like one shared by two.
void AddLicense(const AssetNode& entry, Catalogue& catalogue) {
    catalogue.licenses.push_back(
        {entry["id"].Int(), Name(entry["name"]), Level(entry["level"]), Amount(entry["cost"])});
    for (const AssetNode& id : entry["products"].Items()) {
        const auto product = std::ranges::find(catalogue.products, id.Int(), &ProductSO::ID);
        id.Require(product != catalogue.products.end(), "is not in products.json");
        id.Require(!IsLicensed(catalogue, *product), "is in a licence already");
        catalogue.licenses.back().Products.push_back(&*product);
    }
    entry["products"].Require(!catalogue.licenses.back().Products.empty(), "needs at least one product");
}

// A new game has only the first licence, a little money, and one box that goes on a shelf.
void CheckNewGame(const AssetNode& entry, const ProductLicenseSO& first) {
    // The limit is half the starting money, for a box at its highest price. With 100 to start, 12
    // units at up to 4 each (48) pass and 13 (52) do not.
    const float dearestBox = SaveContainers::ProgressionContainer().Money / 2;
    const std::vector<AssetNode> ids = entry["products"].Items();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // `AddLicense` kept the order of the entry, so index i is the same product in both lists.
        const ProductSO& product = *first.Products[i];
        ids[i].Require(product.MaxDynamicPrice * float(product.ProductAmountOnPurchase) <= dearestBox,
                       fmt::format("can cost more than ${} a box, too much for the first licence", dearestBox));
    }

    const AssetNode id = Assets::Load("tuning/tutorial.json")["starterProduct"];
    const auto starter = std::ranges::find(first.Products, id.Int(), &ProductSO::ID);
    id.Require(starter != first.Products.end(), "must be in the first licence");
    id.Require((*starter)->ProductDisplayType == DisplayType::SHELF &&
                   (*starter)->ProductAmountOnPurchase <= (*starter)->GridLayoutInStorage.productCount,
               "must be a product whose box fits one slot of a shelf");
    // If a customer takes at most 3, a bargain makes that 6, so a box must hold at least 7 to
    // leave one for the second customer.
    const int firstSale = 2 * CustomerTuning::Strategies().front().MaxProductCountToBuy; // doubled by a bargain
    id.Require((*starter)->ProductAmountOnPurchase > firstSale,
               fmt::format("must come more than {} to a box, to last the tutorial's two customers", firstSale));
}

} // namespace

void ReadGoods(Catalogue& catalogue) {
    for (const AssetNode& entry : Entries("boxes.json"))
        catalogue.boxes.push_back(ReadBox(entry));

    const std::vector<AssetNode> products = Entries("products.json");
    for (const AssetNode& entry : products)
        catalogue.products.push_back(ReadProduct(entry, catalogue));

    const std::vector<AssetNode> licenses = Entries("licenses.json");
    for (const AssetNode& entry : licenses)
        AddLicense(entry, catalogue);
    // Both lists are in file order, so a product without a licence is reported at its own entry.
    // This needs `catalogue.products` to be empty when `ReadGoods` starts.
    for (std::size_t i = 0; i < products.size(); ++i)
        products[i]["id"].Require(IsLicensed(catalogue, catalogue.products[i]), "is in no licence of licenses.json");
    CheckNewGame(licenses.front(), catalogue.licenses.front());
}

} // namespace tb
