#pragma once

#include "platform/assets/Assets.h"

namespace tb {

/// What the catalogue's entries need of the pieces and places that are built in code. Each throws for an entry that
/// asks for something else.
namespace CatalogueScene {

void CheckFurniture(const AssetNode& entry);
void CheckCashier(const AssetNode& entry);
void CheckRestocker(const AssetNode& entry);

} // namespace CatalogueScene
} // namespace tb
