#pragma once

#include "platform/core/Ref.h"
#include "world/catalogue/DisplayType.h"

#include <vector>

namespace tb {

class Box;
class DisplaySlot;
class RackSlot;
struct ProductSO;

/// What the autoplayer makes of the state of the stock. Nothing here acts.
namespace StockPlan {

/// The products to order a box of, the most needed first, for at most this much money.
std::vector<int> ShoppingList(float budget);
/// The free slots of a kind of display, less one for each licensed product that has none yet.
int SpareSlots(DisplayType type);

// Each is empty when there is none.
/// Its own slot if that has room, or a free one if it has no slot.
Ref<DisplaySlot> SlotFor(const ProductSO& product);
Ref<RackSlot> RackSlotFor(const Box& box);
/// A loose box that should go to a shelf, a rack or the bin.
Ref<Box> NextLooseBox();
/// A rack slot whose product has all but run out on the shelves.
Ref<RackSlot> NextRackedBox();
Ref<DisplaySlot> NextMispriced();

} // namespace StockPlan
} // namespace tb
