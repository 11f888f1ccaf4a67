/*
 * Follows stock through a launched game: deliveries, displayed counts, boxes spawned from records,
 * free gifts and the previews of grids. The tests call the managers directly or press keys, then
 * compare the saved progression with the objects in the scene. Records in the progression are
 * shared pointers, so a change made while spawning shows up in the record that was passed in.
 */
#include "foundation/debug/Temp_BuySugar.h"
#include "foundation/save/SaveManager.h"
#include "platform/scene/Scenes.h"
#include "support/PlayTest.h"
#include "world/boxes/Box.h"
#include "world/boxes/BoxGenerator.h"
#include "world/catalogue/IDManager.h"
#include "world/fixtures/MysteryBox.h"
#include "world/grids/GridPreviews.h"
#include "world/grids/ItemPosition.h"
#include "world/inventory/DeliveryManager.h"
#include "world/inventory/InventoryManager.h"

namespace tb {
namespace {

using testing::ElementsAre;

class Stock : public PlayTest {
protected:
    void SetUp() override { Launch(); }

    static auto& Saved() { return *SaveManager::Instance()->Progression; }
    static const ProductSO* Goods() { return IDManager::Instance()->Products().front(); }
    static auto Line(int id, int count) { return std::make_shared<ItemQuantity>(ItemQuantity::Of(id, count)); }
};

TEST_F(Stock, ADeliveryIsOneColumnThatIsSavedAtOnce) {
    DeliveryManager& delivery = *DeliveryManager::Instance();
    // The first list holds products, the second furniture. A count of zero and the unknown ID 9999
    // add no box, so product 1 takes levels 0 and 1, product 2 takes level 2, and the furniture
    // box ends on top at level 3.
    delivery.Delivery({{Line(1, 2), Line(3, 0), Line(9999, 1), Line(2, 1)}, {Line(1, 1)}});

    const auto level = [&](const auto& box) {
        // Turns a box's height above the delivery point into a number of spacings, rounded so that
        // float error does not matter: a box two spacings up is at level 2.
        return RoundToInt((box->Transform.Position - delivery.m_DeliveryPosition->Position()).y / delivery.space);
    };
    std::vector<std::pair<int, int>> column;
    for (const auto& box : *Saved().BoxDatas)
        column.emplace_back(box->ProductID, level(box));
    EXPECT_THAT(column, ElementsAre(std::pair(1, 0), std::pair(1, 1), std::pair(2, 2)));
    ASSERT_EQ(Saved().FurnitureBoxDatas->size(), 1u);
    EXPECT_EQ(level(Saved().FurnitureBoxDatas->front()), 3);
}

TEST_F(Stock, DisplayedCountsNeverGoBelowZero) {
    InventoryManager& inventory = *InventoryManager::Instance();
    // Nothing of product 5 has been displayed yet, so this is logged and must leave no negative
    // count behind for the next line to add to.
    inventory.RemoveProductFromDisplay(*Line(5, 1));
    EXPECT_TRUE(Logged("Can't remove a product that doesn't exist inside inventory"));
    inventory.AddProductToDisplay(*Line(5, 4));
    EXPECT_THAT(inventory.DisplayedProducts(), ElementsAre(5));
    // Asks for six where four are displayed: four are taken, and the log tells how many.
    inventory.RemoveProductFromDisplay(*Line(5, 6));
    EXPECT_TRUE(Logged("Removed only 4 products"));
    EXPECT_TRUE(inventory.DisplayedProducts().empty());
    // At a count of zero the two queries differ: DisplayedProducts leaves the product out, while
    // IsProductDisplayed still answers true.
    EXPECT_TRUE(inventory.IsProductDisplayed(5));
}

TEST_F(Stock, AnOverfullOpenBoxComesBackFull) {
    const ProductGridLayout& grid = Goods()->GridLayoutInBox;
    // Records five units more than the box's grid can hold.
    const auto record = std::make_shared<BoxData>(BoxData{grid.boxSize, {}, true, Goods()->ID, grid.productCount + 5});
    const Ref<Box> box = BoxGenerator::Instance()->SpawnBox({}, Quat(), record);
    // SpawnBox corrects the record itself, so the saved count and the units standing in the box
    // agree.
    EXPECT_EQ(record->ProductCount, grid.productCount);
    EXPECT_EQ(int(box->m_ProductsParent->Children().size()), grid.productCount);
}

TEST_F(Stock, TheGiftComesOnceAndTheTestKeyEveryTimeForFree) {
    // Both gifts exist before the step, yet the total of three shows that just one of them
    // delivered its three boxes.
    for (int i = 0; i < 2; ++i) {
        MysteryBox& gift = Object::Create("Gift", {0, 0, -3}).Add<MysteryBox>();
        gift.m_Product = Goods();
        gift.m_Count = 3;
    }
    Step();
    EXPECT_EQ(Saved().BoxDatas->size(), 3u);

    const float money = Saved().Money;
    const Ref<Object> holder = Scenes::Find("Stock/Test Delivery");
    ASSERT_TRUE(holder);
    const Ref<Temp_BuySugar> test = holder->Get<Temp_BuySugar>();
    ASSERT_TRUE(test->product);
    ASSERT_GT(test->count, 1);
    Do("key X");
    // The second press must deliver again, unlike the second gift.
    Do("key X");
    std::vector<int> delivered;
    // Skips the three boxes of the gift, which were saved first.
    for (const auto& box : *Saved().BoxDatas | std::views::drop(3))
        delivered.push_back(box->ProductID);
    EXPECT_EQ(delivered, std::vector<int>(2 * test->count, test->product->ID));
    EXPECT_EQ(Saved().Money, money);

    const ProductLicenseSO* licence = IDManager::Instance()->m_ProductLicenses.front();
    // Without a product the key falls back to the licence and, at a count of one, delivers one box
    // for each product in it.
    test->product = nullptr;
    test->productLicense = licence;
    test->count = 1;
    Do("key X");
    EXPECT_EQ(Saved().BoxDatas->size(), 3 + delivered.size() + licence->Products.size());
}

TEST_F(Stock, APreviewReplacesTheLastOne) {
    Object& root = Object::Create("Preview");
    const ProductGridLayout& grid = Goods()->GridLayoutInBox;
    root.Add<DummyBoxGenerator>().m_ClosedBoxPrefabs = {BoxGenerator::Instance()->GetBoxBySize(grid.boxSize)};
    GridLayout3D& preview = root.Add<GridLayout3D>();
    preview.Product = Goods();
    preview.CustomGridLayout = grid;
    preview.GenerateBox = true;
    preview.Validate();
    // A second pass must clear what the first one made. The expected children are one box and its
    // units, not twice that.
    preview.Validate();
    EXPECT_EQ(int(root.Children().size()), grid.productCount + 1);
}

TEST_F(Stock, ARackPreviewStandsItsBoxesOnTheGrid) {
    Object& root = Object::Create("Preview");
    const BoxSO& type = *IDManager::Instance()->Boxes().front();
    // Offers an open prefab and no closed one, so the first Validate, which wants a closed box,
    // has nothing to place.
    root.Add<DummyBoxGenerator>().m_OpenBoxPrefabs = {type.BoxPrefab};
    BoxGridLayout3D& preview = root.Add<BoxGridLayout3D>();
    preview.Box = &type;
    preview.CustomGridLayout = type.GridLayout;
    preview.CustomGridLayout.scaleMultiplier = 0.5f;
    preview.OpenBox = false;
    preview.Validate();
    EXPECT_TRUE(preview.Items().empty()) << "no closed box of that size";

    preview.OpenBox = true;
    // Set beforehand so that the check below proves that Validate clears it.
    preview.SetSavedChanges(true);
    preview.Validate();
    preview.Validate();
    const BoxGridLayout& grid = preview.CustomGridLayout;
    ASSERT_GT(grid.boxCount, 1);
    ASSERT_EQ(int(preview.Items().size()), grid.boxCount);
    EXPECT_EQ(int(root.Children().size()), grid.boxCount);
    EXPECT_FALSE(preview.SavedChanges());
    for (int n = 0; n < grid.boxCount; ++n) {
        const Object& box = *preview.Items()[n];
        // The preview must use the same formula as the game, item by item, with the grid's scale
        // applied to each box.
        EXPECT_EQ(box.LocalPosition(), ItemPosition::GetPosition(grid, n)) << n;
        EXPECT_EQ(box.LocalScale(), Vec3(0.5f)) << n;
    }
}

} // namespace
} // namespace tb
