/*
 * Checks which parts of the store are open after loading and after buying. An area counts as open
 * when a path from the player's start ends inside it and a ray finds its floor; a closed section
 * has walls in the way instead. The purchase tests also follow the timing: the level is raised at
 * once, while the walls stay up until the animations are played.
 */
#include "content/store/StoreLayout.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/Physics.h"
#include "support/PlayTest.h"
#include "world/sections/SectionManager.h"

namespace tb {
namespace {

using namespace StoreLayout;

// The plan is flat, so the y of an area's centre becomes the z of the world.
Vec3 Middle(Rect area) { return {area.Center().x, 0, area.Center().y}; }

std::string FloorTag(Rect area) {
    // Looks straight down from above the middle and at the Ground layer alone, so walls and
    // furniture cannot answer for the floor.
    const auto hit = Physics::Raycast({Middle(area) + kUp, -kUp}, 2, Layer::Ground);
    return hit ? hit->collider->Owner().Tag() : "none";
}

bool CanWalkTo(Rect area) {
    const std::vector<Vec3> path = NavigationSystem::Instance().FindPath(kPlayerStart, Middle(area));
    // A path may stop short of its goal, so having one is not enough: its last point has to lie in
    // the area.
    return !path.empty() && area.Contains({path.back().x, path.back().z});
}

bool IsWalledOff(Rect area) {
    const Vec3 way = Middle(kSalesFloor) - Middle(area);
    // The ray is as long as the way to the sales floor, so a hit lies between the two areas and
    // not beyond them.
    return Physics::Raycast({Middle(area) + kUp, Normalized(way)}, glm::length(way), Layer::Default).has_value();
}

class SectionsTest : public PlayTest {
protected:
    void LaunchWith(int sections, bool storage, int storageSections) {
        WriteSave({{"Progression", {{"StoreUpgradeLevel", sections}, {"Money", 9000}, {"CurrentStoreLevel", 20}}},
                   {"Onboarding", {{"Step", 13}}},
                   {"Storage", {{"Purchased", storage}, {"StorageLevel", storageSections}}}});
        Launch();
    }
};

TEST_F(SectionsTest, ALoadedStoreHasExactlyItsBoughtAreasOpen) {
    // The first entry fixes the tuple type for the others. A level of 99 exceeds the number of
    // areas and must simply open them all.
    for (const auto& [sections, storage, storageSections] :
         {std::tuple(0, false, 0), {2, true, 0}, {4, true, 2}, {99, true, 99}}) {
        SCOPED_TRACE(sections);
        LaunchWith(sections, storage, storageSections);
        EXPECT_TRUE(CanWalkTo(kSalesFloor));
        EXPECT_EQ(CanWalkTo(kStorageRoom), storage);
        for (int i = 0; i < int(kSections.size()); ++i) {
            EXPECT_EQ(CanWalkTo(kSections[i]), i < sections) << i;
            EXPECT_EQ(FloorTag(kSections[i]), i < sections ? "Floor" : "none") << i;
            // Bought sections skip the wall check, since a ray from them may still meet something
            // else.
            EXPECT_TRUE(i < sections || IsWalledOff(kSections[i])) << i;
        }
        for (int i = 0; i < int(kStorageSections.size()); ++i) {
            EXPECT_EQ(CanWalkTo(kStorageSections[i]), i < storageSections) << i;
            EXPECT_EQ(FloorTag(kStorageSections[i]), i < storageSections ? "Storage Floor" : "none") << i;
        }
    }
}

TEST_F(SectionsTest, ASectionBoughtAtTheComputerOpensWhenThePlayerLeavesIt) {
    LaunchWith(0, false, 0);
    const std::string app = "press Computer Screen/Desktop/Windows/Management/";
    // Sit down at the computer, open the management window, switch to its growth tab and buy the
    // first section. The waits let each screen appear before the next press.
    for (const std::string& command : std::initializer_list<std::string>{
             "goto Computer", "aim Computer", "key Mouse1", "wait 1",
             "press Computer Screen/Desktop/Taskbar/Management", "wait 1", app + "Title Bar/Tabs/Growth",
             app + "Body/Growth/List/Content/Section[0]/Offer/Purchase", "wait 5"})
        Do(command);
    // The purchase is made, but the section stays shut while the player is still at the computer.
    EXPECT_FALSE(CanWalkTo(kSections[0]));

    Do("key Escape");
    Wait(5);
    EXPECT_TRUE(CanWalkTo(kSections[0]));
}

TEST_F(SectionsTest, PurchasesWaitThenOpenAnIntervalApartAndStopAtTheLastArea) {
    LaunchWith(4, false, 0);
    SectionManager& manager = *SectionManager::Instance();
    std::vector<int> announced;
    manager.onSectionPurchased.Connect(&manager, [&](int level) { announced.push_back(level); });
    for (int i = 0; i < 3; ++i)
        manager.UpgradeStore();
    // From level 4, three upgrades reach 5 and 6. The third finds no area left, so it is not
    // announced and does not raise the level.
    EXPECT_THAT(announced, testing::ElementsAre(5, 6));
    EXPECT_EQ(State()["Progression"]["StoreUpgradeLevel"], 6);

    const Object& fifth = Playtest::Find("Store/Sections/Section 5/Walls");
    const Object& sixth = Playtest::Find("Store/Sections/Section 6/Walls");
    // Time alone must not move the walls: they wait for PlayAnimations.
    Wait(3);
    EXPECT_EQ(fifth.Position().y, 0);

    manager.PlayAnimations();
    // One and a half intervals in, the fifth section's walls are sinking and the sixth's have not
    // started.
    Wait(manager.m_SectionAnimationInterval * 1.5f);
    EXPECT_LT(fifth.Position().y, 0);
    EXPECT_EQ(sixth.Position().y, 0);

    Wait(5);
    EXPECT_FALSE(fifth.ActiveSelf() || sixth.ActiveSelf());
    EXPECT_EQ(Playtest::Find("Store/Sections/Section 6/Floor").Position().y, 0);
    // Index 5 is Section 6, as the array counts from zero.
    EXPECT_TRUE(CanWalkTo(kSections[5]));
}

} // namespace
} // namespace tb
