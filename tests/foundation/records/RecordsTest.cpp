/*
 * Checks that the store records tell a label, meaning a product id, from actual stock. A count
 * without an id is kept but is no product, and a slot adds up its boxes only while it has an id.
 */
#include "foundation/records/StoreRecords.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

TEST(RecordsTest, ASlotWithoutAProductCountsNothingWhateverItHolds) {
    ItemQuantity empty;
    empty.SetFirstItemCount(3);
    EXPECT_EQ(empty.FirstItemID(), 0);
    EXPECT_EQ(empty.FirstItemCount(), 3);
    EXPECT_FALSE(empty.HasLabel());
    EXPECT_FALSE(empty.HasProduct());
    const ItemQuantity label = ItemQuantity::Of(5, 0);
    EXPECT_TRUE(label.HasLabel());
    EXPECT_FALSE(label.HasProduct());

    RackSlotData slot;
    for (const int count : {4, 6}) {
        auto box = std::make_shared<BoxData>();
        box->ProductCount = count;
        slot.RackedBoxDatas.push_back(box);
    }
    slot.BoxID = 2;
    EXPECT_EQ(slot.TotalProductCount(), 0);
    slot.ProductID = 7;
    // The boxes of 4 and 6 were there before, but count only now that the slot has a product.
    EXPECT_EQ(slot.TotalProductCount(), 10);
    slot.Clear();
    EXPECT_EQ(slot.BoxCount(), 0);
    EXPECT_EQ(slot.BoxID, -1);
    EXPECT_EQ(slot.ProductID, 7); // the label outlives its boxes
}

} // namespace
} // namespace tb
