#pragma once

#include "platform/core/OrderedMap.h"
#include "services/framework/Rewards.h"
#include "services/framework/TypePackIAP.h"

namespace tb {

/// Its number, for a value without a member.
std::string NameOf(TypePackIAP type);

enum class TypeBuy { Diamod = 1, Video, Coin, Free, Event, Limited, SpecialVideo };
enum class TypeOffer { None, LimitedOffer, MostPopular, BestPrice };

struct OfferData {
    TypeOffer type = TypeOffer::None;
    std::string detail;
    Sprite icon;
};

/// A pack of rewards. It can be got again and again.
struct IAPPack {
    std::string namePack;
    TypePackIAP type = TypePackIAP::None;
    TypeBuy typeBuy = TypeBuy::Free;
    OfferData offerData;
    bool isHasInShopSugget = false;
    std::string shortID;
    std::function<void()> actClaimDone; // when its popup is dismissed
    OrderedMap<GiftType, RewardRandom> itemsResult;
    int price = 0; // coins
    std::string tittle;
    Sprite icon;
    Reason reasonBuy = Reason::none;

    void SetActClaimDone(std::function<void()> action) { actClaimDone = std::move(action); }
    int GetAmount(GiftType itmName) const { return itemsResult.ValueOr(itmName, {}).amount; }
    /// Grants the contents, and then shows them.
    void Claim(bool isIapInited = true) const;
};

struct IAPDatabase {
    std::vector<std::shared_ptr<IAPPack>> lstPacksNotInapp;

    /// Null when there is none.
    std::shared_ptr<IAPPack> GetPackNotInapp(TypePackIAP type) const;
    std::shared_ptr<IAPPack> GetPackAll(TypePackIAP type) const { return GetPackNotInapp(type); }
};

} // namespace tb
