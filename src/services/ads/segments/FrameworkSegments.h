/*
 * Declares six tuning records of one shape: a remote key, a config type and a config member.
 * SegmentRecord does the loading and writing for them, so the structs hold little but data and
 * field lists. FuncOnlineConfig is a plain base for the sale settings and no record itself. The
 * lookups for sales and buyer hints return references into the loaded config and fall back to a
 * fixed entry for values without a rule.
 */
#pragma once

#include "platform/core/Time.h"
#include "services/ads/segments/BaseDataSegemnt.h"
#include "services/framework/TypePackIAP.h"

// The framework's smaller records. They are parsed and kept, but nothing in this game reads them.
namespace tb {

// The struct passes itself to its base, which casts down to it to reach config. Naming another
// kind there could still compile, but the cast would then be wrong.
struct ReviveData : SegmentRecord<ReviveData> {
    static constexpr const char* Revive_Config = "revive_config_segment";
    static constexpr const char* kKey = Revive_Config;

    struct ReviveDataModel {
        int numCoinReviveAddTime = 0, numCoinReviveOutSpace = 0, lightningRewardAmount = 0, timeAddedRevive = 0;

        TB_FIELDS(numCoinReviveAddTime, numCoinReviveOutSpace, lightningRewardAmount, timeAddedRevive)
    };

    struct ReviveDataConfig {
        bool isOnVideoRevive = false;
        int timeAddedReviveVideo = 0, cappingWatchVideoRevive = 0, spacingWatchVideoRevive = 0;
        // Starts empty, so a reader has to check the size before picking an entry.
        std::vector<ReviveDataModel> reviveData;

        TB_FIELDS(isOnVideoRevive, timeAddedReviveVideo, cappingWatchVideoRevive, spacingWatchVideoRevive, reviveData)
    };

    ReviveDataConfig config;

    TB_FIELDS(config)
};

// Has no TB_FIELDS, so a struct that derives from it must list the inherited members itself.
struct FuncOnlineConfig {
    int version = 0, version_accept = 0, level_unlock = 0, time_delay_show = 0, num_x_reward = 0;
    bool is_active = false, is_video_x_reward = false;
    std::string time_start, time_end, str_start_date, str_end_date;
    // Separate fields from the texts above: setting a date does not change its text, nor the
    // reverse.
    Time::WallTime start_date, end_date;

    // Looks at the flag alone. The dates, versions and level_unlock play no part, so a caller that
    // cares about them must test them as well.
    bool IsActive() const { return is_active; }
};

struct SaleSegemntData : SegmentRecord<SaleSegemntData> {
    static constexpr const char* Sale_Config = "sale_config";
    static constexpr const char* kKey = Sale_Config;

    struct SaleDataConfig : FuncOnlineConfig {
        std::vector<float> parmaExtral;

        // A member added to FuncOnlineConfig must be added here too, or it is neither read nor
        // written.
        TB_FIELDS(version, version_accept, is_active, time_start, time_end, level_unlock, time_delay_show, start_date,
                  end_date, str_start_date, str_end_date, is_video_x_reward, num_x_reward, parmaExtral)
    };

    struct SaleConfig {
        // Packs share these entries: the whole PickOne range gets pickOneChoicePack, and a pack
        // without a rule gets beginerPack. GetSaleConfig therefore has an answer for any value.
        SaleDataConfig beginerPack, pickOneChoicePack, saleCoinPack, weekendSalePack, noelSalePack;

        TB_FIELDS(beginerPack, pickOneChoicePack, saleCoinPack, weekendSalePack, noelSalePack)

        const SaleDataConfig& GetSaleConfig(TypePackIAP pack) const;
    };

    SaleConfig config;

    TB_FIELDS(config)
};

struct NotificationSegmentData : SegmentRecord<NotificationSegmentData> {
    static constexpr const char* NOTIFICATIONS_CONFIG = "notifications_config";
    static constexpr const char* kKey = NOTIFICATIONS_CONFIG;

    struct NotificationConfig {
        // Off unless a record turns it on, as a default-made config has false and 0.
        bool isActive = false;
        int comeBackSeconds = 0;

        TB_FIELDS(isActive, comeBackSeconds)
    };

    NotificationConfig config;

    TB_FIELDS(config)
};

struct StorySegmentData : SegmentRecord<StorySegmentData> {
    static constexpr const char* STORY_CONFIG = "story_config";
    static constexpr const char* kKey = STORY_CONFIG;

    struct StoryConfig {
        bool is_video_x_reward = false, is_come_home_when_can_build = false;
        int num_x_reward = 0;

        TB_FIELDS(is_video_x_reward, num_x_reward, is_come_home_when_can_build)
    };

    StoryConfig config;

    TB_FIELDS(config)
};

struct SuggetBuyerInGameSegmentData : SegmentRecord<SuggetBuyerInGameSegmentData> {
    static constexpr const char* SUGGET_BUYER_CONFIG = "sugget_buyer_config";
    static constexpr const char* kKey = SUGGET_BUYER_CONFIG;

    // GetConfigType maps these to the three configs below. A new place needs a branch there, or it
    // gets suggetStartLevel.
    enum class TypePlaceSugget { StartLevel, EndLevel, OnPopup };

    struct SuggetBuyerInGameConfigModel {
        bool is_active = false;
        int level_unlock = 0, space_level_show_sugget = 0, num_sugget_in_day = 0;
        std::vector<int> suggets;

        TB_FIELDS(is_active, level_unlock, suggets, space_level_show_sugget, num_sugget_in_day)
    };

    struct SuggetBuyerInGameConfig {
        SuggetBuyerInGameConfigModel suggetStartLevel, suggetEndLevel, suggetOnPopup;

        TB_FIELDS(suggetStartLevel, suggetEndLevel, suggetOnPopup)

        const SuggetBuyerInGameConfigModel& GetConfigType(TypePlaceSugget place) const;
    };

    SuggetBuyerInGameConfig config;

    TB_FIELDS(config)
};

// A further kind like this needs three things: a member in SegmentData, its name in the TB_FIELDS
// there, and an instantiation line in SegmentData.cpp.
struct SuggetBuyItemSegmentData : SegmentRecord<SuggetBuyItemSegmentData> {
    static constexpr const char* SUGGET_BUY_ITEM_CONFIG = "sugget_buy_item_config";
    static constexpr const char* kKey = SUGGET_BUY_ITEM_CONFIG;

    struct SuggetBuyItemConfig {
        int amountItem = 0;
        bool isHasBuyVideo = false, isHasBuyCoin = false;
        float percentDiscount = 0;

        TB_FIELDS(amountItem, isHasBuyVideo, isHasBuyCoin, percentDiscount)
    };

    // The defaults above last only until loading, which assigns this member as a whole.
    SuggetBuyItemConfig config;

    TB_FIELDS(config)
};

} // namespace tb
