/*
 * Holds furniture, cashier and restocker entries against the models, counters and places that are
 * built in code, so that no id or number of racks goes beyond what is there.
 */
#include "content/catalogue/CatalogueScene.h"

#include "content/checkout/Checkouts.h"
#include "content/furniture/Furnishing.h"
#include "content/furniture/Models.h"
#include "content/people/People.h"

#include <fmt/format.h>

namespace tb::CatalogueScene {
namespace {

// Where `display` is left empty, as for the rack, `CheckFurniture` does not look at the entry's
// field of that name.
struct BuiltAs {
    std::string_view kind;
    std::string_view display;
};

/// In the order of `FurnitureId`.
constexpr BuiltAs kModels[]{
    {"display", "SHELF"},
    {"display", "FRIDGE"},
    {"display", "FREEZER"},
    {"display", "CRATE"},
    {"rack"},
    {"checkout"},
    {"plain"},
};

void RequireText(const AssetNode& field, std::string_view text) {
    field.Require(field.String() == text, fmt::format("must be \"{}\", like the model for this id", text));
}

// The match is exact: a model with a slot more or less would no longer agree with the slots in
// saves.
void RequireSlots(const AssetNode& id, const FurnitureModel& model, std::size_t count) {
    id.Require(model.slots.size() == count, fmt::format("needs a model with {} slots, as saves hold them", count));
}

} // namespace

void CheckFurniture(const AssetNode& entry) {
    const AssetNode id = entry["id"];
    id.Require(std::size_t(id.Int()) <= std::size(kModels), "has no model");
    // Ids count from 1 and rows from 0, so id 4 is the crate. The id must be above 0, as `Entries`
    // demands.
    const BuiltAs& model = kModels[id.Int() - 1];
    RequireText(entry["kind"], model.kind);
    if (!model.display.empty())
        RequireText(entry["display"], model.display);
    if (id.Int() == kShelfId)
        RequireSlots(id, ShelfModel(), 8);
    if (id.Int() == kFridgeId)
        RequireSlots(id, FridgeModel(), 5);
}

// `kCounterDepths` has two depths, so ids 1 and 2 pass and 3 is refused.
void CheckCashier(const AssetNode& entry) {
    entry["id"].Require(std::size_t(entry["id"].Int()) <= kCounterDepths.size(),
                        fmt::format("has no counter: the store has {}", kCounterDepths.size()));
}

void CheckRestocker(const AssetNode& entry) {
    entry["id"].Require(std::size_t(entry["id"].Int()) <= kRestockerPlaces.size(),
                        fmt::format("has no spawn point: the storage room has {}", kRestockerPlaces.size()));
    entry["racks"].Require(entry["racks"].Int() <= int(kRackPlaces.size()),
                           fmt::format("is more than the store's {}, and racks are not sold", kRackPlaces.size()));
}

} // namespace tb::CatalogueScene
