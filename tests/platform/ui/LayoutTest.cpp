/*
 * Builds small interfaces with Kit and compares their screen rectangles with numbers worked out
 * from sizes, gaps and anchors. Coordinates start at the top left with y pointing down. No step is
 * taken between a change and the next reading, so asking for a rectangle must already bring the
 * layout up to date. The last test draws offscreen instead and looks at draw calls and repaints.
 */
#include "content/ui/Kit.h"
#include "platform/core/Application.h"
#include "platform/drawing/Camera.h"
#include "platform/drawing/DrawingSystem.h"
#include "platform/drawing/RenderScene.h"
#include "platform/ui/UiSystem.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

using LayoutTest = EngineTest;
using Corners = std::array<int, 4>;

// Left, top, right and bottom in whole pixels; an object without a screen rectangle fails the test
// by an exception.
Corners Pixels(Object& object) {
    const Rect rect = UiRect::Of(object).ScreenRect().value();
    return {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.max.x), RoundToInt(rect.max.y)};
}

TEST_F(LayoutTest, AScreenFollowsTheWindowTheNotchAndTheBanner) {
    const auto corner = Kit::Box(Kit::Screen("Screen", 0), "Corner").At(Anchor::kBottomRight, {-10, -10}).Size(100, 50);
    EXPECT_EQ(Pixels(corner), (Corners{1170, 660, 1270, 710}));
    // The scale is the smaller of the two ratios to 1280 by 720, here 640 / 1280 = 0.5, so the
    // margin of 10 becomes 5.
    Application::Current().screenSize = {640, 480};
    EXPECT_EQ(Pixels(corner), (Corners{585, 450, 635, 475}));
    Application::Current().screenSize = {3360, 1540};
    // Notch and banner come off first: 3300 by 1440 remain, the scale is 1440 / 720 = 2, and the
    // corner ends at 3300 - 20 and 1440 - 20.
    Application::Current().safeInsets = {0, 0, 60, 0};
    UiSystem::Instance().ReserveBottom(100);
    EXPECT_EQ(Pixels(corner), (Corners{3080, 1320, 3280, 1420}));
}

TEST_F(LayoutTest, TheObjectsPoseMovesItAboutItsPivotEveryTime) {
    const auto box = Kit::Box(Kit::Screen("Screen", 0), "Box").At(Anchor::kCenter).Size(200, 100);
    const auto child = Kit::Box(box, "Child");
    // Lays the child out before the pose changes, so that a stale result would show below.
    Pixels(child);
    box.Owner().SetLocalScale(0.5f);
    EXPECT_EQ(Pixels(child), (Corners{590, 335, 690, 385}));
    box.Owner().SetLocalEuler({0, 0, 90});
    // The parent halves the 20 to 10 and its quarter turn makes that a move down, from 310 to 320.
    child.Owner().SetLocalPosition({20, 0, 0});
    EXPECT_EQ(Pixels(child), (Corners{615, 320, 665, 420}));
    child.Owner().SetLocalPosition({});
    EXPECT_EQ(Pixels(child), (Corners{615, 310, 665, 410}));
}

TEST_F(LayoutTest, GroupsFitTheirContentAndFollowItsChanges) {
    const auto column = Kit::Box(Kit::Screen("Screen", 0), "Column").At(Anchor::kTopLeft).Width(420).Column(10, 10);
    const auto row = Kit::Row(column, "Row", 20);
    const auto fixed = Kit::Box(row, "Fixed").Size(60, 40);
    Kit::Box(row, "One").Grow();
    const auto two = Kit::Box(row, "Two").Grow(2).Height(20);
    const auto grid = Kit::Grid(column, "Grid", {150, 30}, 10);
    for (int i = 0; i < 3; ++i)
        Kit::Box(grid, "Cell");
    // Inside the padding 400 are left; less 60 and two gaps of 20 that makes 300, shared 1 to 2.
    // So Two starts at 10 + 60 + 20 + 100 + 20 = 210.
    EXPECT_EQ(Pixels(two), (Corners{210, 20, 410, 40}));
    // 150 is the least width of a cell: two columns fit and stretch to (400 - 10) / 2 = 195.
    EXPECT_EQ(Pixels(*grid.Owner().Children()[1]), (Corners{215, 60, 410, 90}));
    EXPECT_EQ(Pixels(column)[3], 140);

    fixed.Hidden();
    grid.Owner().Children()[0]->DestroyNow();
    // The row is now 20 high and the grid has one line: 10 + 20 + 10 + 30 + 10 = 80.
    EXPECT_EQ(Pixels(column)[3], 80);
    two.Owner().SetParent(grid, false);
    // As third cell it opens a second line and takes the cell's height of 30 instead of its own
    // 20.
    EXPECT_EQ(Pixels(two), (Corners{10, 60, 205, 90}));
}

TEST_F(LayoutTest, InAShortRowTheLongestLabelGivesWayAndTheRowGrowsWithItsLines) {
    const auto row = Kit::Row(Kit::Screen("Screen", 0), "Row").At(Anchor::kTopLeft).Width(300);
    const auto price = Kit::Label(row, "Price", "$2.50");
    const auto name = Kit::Label(row, "Name", "Milk");
    const float oneLine = row.Frame().Size().y;
    name->SetText("Wholemeal bread with sunflower seeds");
    EXPECT_EQ(price->Layout().LineCount(), 1);
    EXPECT_EQ(name->Layout().LineCount(), 2);
    EXPECT_FLOAT_EQ(row.Frame().Size().y, 2 * oneLine);
}

TEST_F(LayoutTest, AStoreFullOfTagsDrawsInAFewCallsAndIsRepaintedOnlyOnAChange) {
    m_Options.output = GameOptions::Output::Offscreen;
    m_Options.size = {320, 180};
    Boot();
    Object::Create("Eye").Add<ViewCamera>();
    Object& shelf = Object::Create("Shelf", {0, 0, 4}, Yaw(180));
    for (int i = 0; i < 700; ++i) {
        const auto tag = Kit::WorldCanvas(shelf, "Tag", Vec3(i % 35 - 17, i / 35 - 10, 0) * 0.15f, {200, 100}, 0.12f);
        Kit::Label(Kit::Panel(tag, "Card", Palette::kSun), "Price", fmt::format("${}", i));
    }
    Kit::PrimaryButton(Kit::Screen("Screen", 0), "Button", "Buy", "check").At(Anchor::kCenter);
    Step(3);
    EXPECT_LE(DrawingSystem::Instance().Figures().drawCalls, 8);
    EXPECT_GT(DrawingSystem::Instance().Figures().triangles, 700 * 4);

    // Draws the interface alone, without a step, and tells whether a mounted canvas changed.
    const auto repaints = [] {
        static_cast<System&>(UiSystem::Instance()).Draw();
        return DrawingSystem::Instance().Scene().mountedCanvasesChanged;
    };
    Text& price = *shelf.GetInChildren<Text>();
    // The first tag already reads $0, so this is no change.
    price.SetText("$0");
    EXPECT_FALSE(repaints());
    price.SetText("$9");
    EXPECT_TRUE(repaints());
}

} // namespace
} // namespace tb
