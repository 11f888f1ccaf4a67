/*
 * Holds plain records for granting rewards: the reasons, and lists of RewardRandom lines, either
 * on their own or for the days of a daily login.
 */
#pragma once

#include "services/framework/RewardRandom.h"

namespace tb {

// clang-format off
/// Why a reward was granted.
enum class Reason {
    none, daily_login, open_chest_star, open_chest_level, in_campain_level, reward_revive_box, video_gird,
    weekly_challenge, royal_pass_free, royal_pass_iap, coin_challenge, diamod_challenge, race_space_challenge,
    complete_story, x_coin_end_level, in_sugget_start_level
};
// clang-format on

std::string NameOf(Reason reason);

struct ListRewardContent {
    std::vector<RewardRandom> rewards;
};

struct DailyLoginItem {
    int id = 0;
    std::vector<RewardRandom> rewards;
    bool isChest = false;
};

// The days keep their order in the vector, and each also carries its own id.
struct DailyLoginDatabase {
    std::vector<DailyLoginItem> rewardDays;
};

} // namespace tb
