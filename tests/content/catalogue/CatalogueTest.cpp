/*
 * Checks that the products' meshes fit their boxes and display slots, that names and failed
 * lookups come out as expected, and that a broken rule in the data is reported with its file and
 * field. The first two checks run in a launched game. The last one loads the data again and again
 * from a copy of the assets, with one value broken each time.
 */
#include "content/catalogue/Catalogue.h"
#include "content/catalogue/Packing.h"
#include "content/checkout/CustomerTuning.h"
#include "platform/core/Application.h"
#include "platform/core/Guard.h"
#include "platform/core/RunLocal.h"
#include "platform/drawing/MeshRenderer.h"
#include "platform/localization/Localization.h"
#include "support/PlayTest.h"
#include "world/grids/ItemPosition.h"

namespace tb {
namespace {

// The room's origin is the middle of its floor: x and z run from minus half to plus half of its
// size, and y from 0 to its full height. In a room 0.4 wide, each unit has to lie between -0.2 and
// 0.2. The slack absorbs rounding.
void ExpectPacked(const ProductGridLayout& grid, Bounds unit, Vec3 room) {
    constexpr float kSlack = 0.0005f;
    const auto within = [](Vec3 a, Vec3 b) { return glm::all(glm::lessThanEqual(a, b + kSlack)); };
    EXPECT_TRUE(within(unit.Size(), grid.spacing)) << "neighbours cut through each other";
    // The first position has to lift the mesh by as much as it reaches below its own origin: a
    // lowest point of -0.1 needs a first height of 0.1.
    EXPECT_NEAR(unit.min.y + grid.firstObjectPosition.y, 0, kSlack) << "it floats";
    EXPECT_NEAR(unit.Size().y, grid.spacing.y, kSlack) << "the next layer floats";
    for (int n = 0; n < grid.productCount; ++n) {
        const Vec3 at = ItemPosition::GetPosition(grid, n);
        EXPECT_TRUE(within(room * Vec3(-0.5f, 0, -0.5f), at + unit.min)) << n;
        EXPECT_TRUE(within(at + unit.max, room * Vec3(0.5f, 1, 0.5f))) << n;
    }
}

class CatalogueTest : public PlayTest {
protected:
    CatalogueTest() { Launch(); }
};

TEST_F(CatalogueTest, EveryProductsMeshSitsInItsBoxAndOnItsSlot) {
    for (const ProductSO* product : IDManager::Instance()->Products()) {
        SCOPED_TRACE(product->ProductName);
        const Bounds unit = product->ProductPrefab.Instantiate().Get<MeshRenderer>()->WorldBounds();
        ExpectPacked(product->GridLayoutInStorage, unit, kDisplaySlotRoom);
        // A box has a wall on both sides, so twice the thickness comes off each dimension.
        ExpectPacked(product->GridLayoutInBox, unit, BoxDimensions(product->GridLayoutInBox.boxSize) - 2 * kBoxWall);
    }
}

TEST_F(CatalogueTest, NamesFollowTheLanguageAndUnknownIdsAreLogged) {
    // A copy, so that the colour and ratio set below don't reach the catalogue's own product.
    ProductSO product = *IDManager::Instance()->ProductSO(1);
    product.ProductNameColor = {1, 0, 0};
    product.ProductNameSizeRatio = 0.75f;
    Localization::SelectLocale("es");
    // The size is 30 * 0.75 = 22.5, and a colour of {1, 0, 0} is written as FF0000.
    EXPECT_EQ(product.ComplexName(30), "Sunnymorn<size=22.5><color=#FF0000> Copos de maíz</color>");

    // The id -1 finds no product and leaves no log entry, unlike the unknown credit id below.
    EXPECT_FALSE(IDManager::Instance()->ProductSO(-1));
    EXPECT_FALSE(Logged("Couldn't find"));
    EXPECT_FALSE(IDManager::Instance()->BankCreditSO(7));
    EXPECT_TRUE(Logged("Couldn't find any Bank Credit with id: 7"));
}

// In each case the value goes to the place that the JSON pointer names, and the message is a
// regular expression for the error. The file in the message can differ from the edited one, since
// a rule may tie two tables together: a cost.max of 9 in products is reported against
// licenses.json.
TEST(CatalogueRulesTest, ABrokenRuleNamesItsFileAndField) {
    const struct {
        std::string file, pointer;
        Json value;
        const char* message;
    } cases[] = {
        {"products", "/1/id", 1, "products.json.*id.*used twice"},
        {"products", "/0/id", 0, "products.json.*id"},
        {"products", "/0/name", "Turnips", "products.json.*name.*strings/en/Catalogue.json"},
        {"products", "/0/perBox", 99, "products.json.*perBox.*10 that fit"},
        {"products", "/0/profitRate/max", 999, "products.json.*profitRate.max"},
        {"products", "/0/cost/min", 0.01, "products.json.*cost.min.*slider"},
        {"products", "/0/cost/max", 9, "licenses.json.*products.*first licence"},
        {"products", "/0/perSlot", 4, "tutorial.json.*starterProduct"},
        {"licenses", "/1/products/0", 1, "licenses.json.*products.*already"},
        {"licenses", "/1/products", {7}, "products.json.*id.*no licence"},
        {"licenses", "/1/level", 999, "licenses.json.*level"},
        {"furniture", "/1/kind", "plain", "furniture.json.*kind"},
        {"products", "/0/perBox", 2, "tutorial.json.*starterProduct.*two customers"},
        {"furniture", "/1/display", "CRATE", "furniture.json.*display.*FRIDGE"},
        {"furniture", "/7", {{"id", 8}}, "furniture.json.*id.*no model"},
        {"cashiers", "/2", {{"id", 3}}, "cashiers.json.*id.*no counter"},
        {"restockers", "/3", {{"id", 4}}, "restockers.json.*id.*no spawn point"},
        {"restockers", "/0/racks", 5, "restockers.json.*racks.*not sold"},
        {"../tuning/customers", "/strategies/0/levels/0", 0, "customers.json.*levels.*start at 1"},
        {"../tuning/business", "/day/hours", 6, "customers.json.*lastCustomerHourPm.*before 14:00"},
        {"sections", "/1/id", 9, "sections.json.*id.*count up"},
        {"cashiers", "/0/checkouts", 1, "cashiers.json.*checkouts"},
    };
    const TempFolder assets;
    std::filesystem::copy(Game::DefaultAssets(), assets.Path(), std::filesystem::copy_options::recursive);
    for (const auto& [name, pointer, value, message] : cases) {
        // A name such as ../tuning/business leads out of the catalogue folder, to
        // tuning/business.json.
        const std::filesystem::path file = assets.Path() / "catalogue" / (name + ".json");
        // This text is written back after the case, or the following cases would load with more
        // than one fault.
        const std::string sound = ReadFile(file);
        Json broken = Json::parse(sound);
        broken[Json::json_pointer(pointer)] = value;
        WriteFile(file, broken.dump());

        // Each case needs the data read afresh, so the last run ends before the new one is pointed
        // at the copied folder.
        EndRun();
        Application::Current().assetsFolder = assets.Path();
        // The customer tuning is loaded as well, because some cases break a rule of
        // customers.json.
        const auto load = [] {
            Catalogue();
            CustomerTuning::LastCustomerHourPm();
        };
        EXPECT_THAT(load, testing::ThrowsMessage<FatalError>(testing::ContainsRegex(message)));
        WriteFile(file, sound);
    }
}

} // namespace
} // namespace tb
