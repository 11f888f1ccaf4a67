#pragma once

#include "platform/assets/Assets.h"
#include "world/catalogue/IDManager.h"

/// The fields that several of the catalogue's files share.
namespace tb::CatalogueFields {

/// The entries of a file, of which there is at least one. Their ids are above 0 and differ.
std::vector<AssetNode> Entries(const std::string& file);
/// The same, with the ids 1..n in order.
std::vector<AssetNode> NumberedEntries(const std::string& file);

/// A key of the table "Catalogue", which every language must hold.
LocalizationEntry Name(const AssetNode& field);
float Amount(const AssetNode& field);
int Level(const AssetNode& field);
BoxSize Box(const AssetNode& field);
DisplayType Display(const AssetNode& field);

} // namespace tb::CatalogueFields
