#pragma once

#include "platform/drawing/Sprite.h"
#include "platform/reflection/Fields.h"
#include "platform/scene/Template.h"
#include "services/framework/GiftType.h"

namespace tb {

/// Whether the player gains or spends.
enum class ActionGiftType { Source, Sink };

/// One row of the reward popup.
struct GiftRewardShow {
    GiftType type = GiftType::None;
    int amount = 0;
    Sprite icon = {};
    Template rewardAnim = {};
    bool isUnlimited = false;
};

/// One line of a pack or a chest.
struct RewardRandom {
    GiftType typeItem = GiftType::None;
    int amount = 0; // seconds, for an unlimited reward
    int weight = 0; // when one line is drawn from several
    bool isUnlimited = false;
    int id = 0;

    TB_FIELDS(id, typeItem, amount, weight, isUnlimited)

    /// Without the unlimited flag.
    GiftRewardShow GetReward() const { return {typeItem, amount}; }
};

} // namespace tb
