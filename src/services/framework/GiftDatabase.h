#pragma once

#include "platform/core/OrderedMap.h"
#include "services/framework/Rewards.h"

namespace tb {

/// How one kind of reward is shown.
struct Gift {
    Sprite giftSprite;
    Template giftAnim;
    std::string nameGift;
    std::string detailGift;

    const Sprite& getGiftSprite() const { return giftSprite; }
    const Template& getGiftAnim() const { return giftAnim; }
};

/// The table of reward kinds, and the one way to grant any of them.
class GiftDatabase {
public:
    static constexpr auto& DefaultItem = GiftDefaults::DefaultItem;
    static constexpr int DefaultHealth = GiftDefaults::DefaultHealth;

    OrderedMap<GiftType, Gift> giftList;

    // Null or empty for a kind that is not in the table.
    const Gift* GetGift(GiftType type) const { return giftList.Find(type); }
    Sprite GetIconItem(GiftType type) const { return GetGift(type) ? GetGift(type)->giftSprite : Sprite(); }
    Template GetAnimItem(GiftType type) const { return GetGift(type) ? GetGift(type)->giftAnim : Template(); }

    static void AddItem(GiftType giftType, int amount, bool isUnlimited);
    /// Grants a reward to the profile and reports it. An unlimited amount is in seconds.
    static void Claim(GiftType giftType, int amount, Reason reason, bool isUnlimited = false, bool isSaveData = true);
    static bool IsCharacter(GiftType) { return false; }
};

} // namespace tb
