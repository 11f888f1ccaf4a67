/*
 * Reads the fields that several catalogue files have in common and holds each to its rule. A
 * caller first gets a file's entries, with their ids already checked, and then hands single fields
 * of an entry to the other functions. A value that breaks a rule throws, with the field as the
 * place to look.
 */
#include "content/catalogue/CatalogueFields.h"

#include <fmt/format.h>

#include <set>

namespace tb::CatalogueFields {

std::vector<AssetNode> Entries(const std::string& file) {
    const AssetNode list = Assets::Load("catalogue/" + file);
    const std::vector<AssetNode> entries = list.Items();
    list.Require(!entries.empty(), "needs at least one entry");
    std::set<int> ids;
    // `insert` reports false for an id already in the set, so the second of two equal ids is the
    // one blamed.
    for (const AssetNode& entry : entries)
        entry["id"].Require(ids.insert(entry["id"].Int(1, 1'000'000)).second, "is used twice");
    return entries;
}

std::vector<AssetNode> NumberedEntries(const std::string& file) {
    const std::vector<AssetNode> entries = Entries(file);
    for (int id = 0; const AssetNode& entry : entries)
        entry["id"].Require(entry["id"].Int() == ++id, "must count up from 1");
    return entries;
}

LocalizationEntry Name(const AssetNode& field) {
    const LocalizationEntry name{"Catalogue", field.String()};
    for (const std::string& language : Assets::List("strings")) {
        // A .json file directly in strings/ is no language; the other names are taken as folders.
        if (language.ends_with(".json"))
            continue;
        const std::string table = fmt::format("strings/{}/{}.json", language, name.TableCollection);
        field.Require(Assets::Load(table).Has(name.TableEntry), "has no text in " + table);
    }
    return name;
}

float Amount(const AssetNode& field) { return field.Float(0, 1'000'000); }

int Level(const AssetNode& field) {
    // Each item ends one level, so 9 items give levels 1 to 10.
    const auto levelUps = int(Assets::Load("tuning/business.json")["pointsToLeaveLevel"].Items().size());
    return field.Int(1, levelUps + 1);
}

BoxSize Box(const AssetNode& field) {
    return field.Enum<BoxSize>({"8x8x8", "20x10x7", "20x20x10", "20x20x20", "30x20x20", "15x15x15", "40x26x26"});
}

DisplayType Display(const AssetNode& field) { return field.Enum<DisplayType>({"FREEZER", "FRIDGE", "CRATE", "SHELF"}); }

} // namespace tb::CatalogueFields
