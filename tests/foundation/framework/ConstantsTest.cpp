/*
 * Checks that no name stands for two things within the sounds, the pet animations or the ad
 * placements. AllDistinct compares the names by their text, so two constants with different
 * identifiers but the same value are caught. A failure tells which group has a repeat, not which
 * name it is.
 */
#include "foundation/framework/constants/AdsPlacement.h"
#include "foundation/framework/constants/Names.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace tb {
namespace {

bool AllDistinct(std::initializer_list<std::string_view> names) {
    // A set drops repeats: from {a, b, a} it keeps 2 names against 3 in the list, and the result
    // is false.
    return std::set<std::string_view>(names).size() == names.size();
}

// A name given twice would merge two sounds, two animations or two placements in the analytics.
TEST(ConstantsTest, NamesOfOneKindAreNeverGivenTwice) {
    using namespace AudioName;
    // The lists are written out by hand, so a new constant is covered once it is added here.
    EXPECT_TRUE(AllDistinct(
        {bgMainHome,      bgGamePlay,       winMusic,         spawnerPlayerMusic, jumpMusic,     jumpEndMusic,
         swapMusic,       pushRockMusic,    dieMusic,         reviveMusic,        flyMusic,      collectCoinMusic,
         collectKeyMusic, collectItemSound, jumpOnWaterMusic, collisionDoorMusic, doorOpenMusic, doorCloseMusic,
         springMusic,     touchSwitchMusic, bridgeMoveMusic,  bridgeMoveEndMusic, iceDropFall,   iceDropExplosion,
         activeDiamond,   releaseDiamond,   buttonClick}));
    using namespace PetAnimationName;
    EXPECT_TRUE(AllDistinct({IDLE, EAT, SHOWER_SHAKING, SHOWER_ARGRY}));
    using namespace AdsPlacement;
    // Interstitials and rewarded videos share one list, so a name used in both groups fails too.
    EXPECT_TRUE(AllDistinct(
        {Interstitials::LEVEL_CAMPAIN_FAIL, Interstitials::RESUME_CAMPAIN, Interstitials::STAY_ON_QUIT_POPUP_CAMPAIN,
         Interstitials::QUIT_LEVEL_CAMPAIN, Interstitials::NEXT_LEVEL_CAMPAIN, Interstitials::REPLAY_LEVEL_CAMPAIN,
         Interstitials::CLOSE_BOX, Interstitials::PLAYER_DIE, VideoReward::REVIVE_VIDEO, VideoReward::VIDEO_IN_SHOP,
         VideoReward::VIDEO_COIN_IN_SHOP, VideoReward::ADD_HEALTH, VideoReward::VIDEO_GIRL, VideoReward::X_REWARD,
         VideoReward::X_COIN_WIN_LEVEL, VideoReward::BUY_ITEM_VIDEO_NORMAL, VideoReward::BUY_ITEM_IN_POPUP_SUGGET}));
}

} // namespace
} // namespace tb
