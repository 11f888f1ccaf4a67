#pragma once

#include "content/catalogue/Catalogue.h"

namespace tb {

/// Reads the box types, the products and the licences. The furniture must have been read.
void ReadGoods(Catalogue& catalogue);

} // namespace tb
