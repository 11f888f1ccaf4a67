#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/drawing/Sprite.h"
#include "platform/scene/Template.h"
#include "services/framework/GiftType.h"

namespace tb {

/// How one kind of reward is shown.
struct Gift {
    Sprite giftSprite;
    Template giftAnim;
    std::string nameGift;
    std::string detailGift;
};

/// The table of reward kinds.
class GiftDatabase {
public:
    OrderedMap<GiftType, Gift> giftList;

    /// Null for a kind that is not in the table.
    const Gift* GetGift(GiftType type) const { return giftList.Find(type); }
};

} // namespace tb
