/*
 * Describes the core game tuning as nested records that are read from and written to JSON. Each
 * nested struct lists its members in TB_FIELDS, and CoreGameConfig joins them into the one value
 * that SegmentRecord loads as a whole. GetBoot and GetReward, defined in SegmentData.cpp, look up
 * single entries in the loaded data.
 */
#pragma once

#include "services/ads/segments/BaseDataSegemnt.h"
#include "services/framework/RewardRandom.h"

namespace tb {

/// The framework's tuning of levels, lives, boosters and chests, none of which this game has.
struct CoreGameData : SegmentRecord<CoreGameData> {
    static constexpr const char* Core_Game_Config = "core_game_config_segment";
    static constexpr const char* kKey = Core_Game_Config;

    struct LoadGameConfig {
        bool isComeHomeWhenEndLevel = false;
        int typeSenceFirstOnOpenGame = 0, typeSenceFirstOnInstall = 0;

        TB_FIELDS(isComeHomeWhenEndLevel, typeSenceFirstOnOpenGame, typeSenceFirstOnInstall)
    };

    struct LevelConfig {
        int bonusIQ1Star = 0, bonusIQ2Star = 0, bonusIQ3Star = 0, coinEndLevel = 0, levelEndTutPlayHome = 0;

        TB_FIELDS(bonusIQ1Star, bonusIQ2Star, bonusIQ3Star, coinEndLevel, levelEndTutPlayHome)
    };

    struct HealthConfig {
        int timeReFillHealth = 0, priceCoinReFillHeath = 0, addHeathVideo = 0;
        bool isAddHealthVideo = false;

        // This list sets the order of the fields, which differs from the declarations:
        // isAddHealthVideo comes before addHeathVideo.
        TB_FIELDS(timeReFillHealth, priceCoinReFillHeath, isAddHealthVideo, addHeathVideo)
    };

    struct BootsData {
        int unlockLevel = 0, price = 0, packAmount = 0;
        // Empty until a record fills it, so check its size before indexing.
        std::vector<float> workValue;
        bool isOnVideoBuy = false;
        int numItemAddBuyVideo = 0, cappingWatchVideoBuy = 0, spacingWatchVideoBuy = 0;

        TB_FIELDS(unlockLevel, price, packAmount, workValue, isOnVideoBuy, numItemAddBuyVideo, cappingWatchVideoBuy,
                  spacingWatchVideoBuy)
    };

    // GetBoot returns a pointer into this object. It lives no longer than the config, and the
    // values behind it change when the config is loaded again.
    struct BootsConfig {
        BootsData manget, undo, fan, ice, lightElectric, addTime;

        TB_FIELDS(manget, undo, fan, ice, lightElectric, addTime)

        /// Null for a gift that is no booster.
        const BootsData* GetBoot(GiftType type) const;
    };

    struct DailyLoginData {
        int unlockLevel = 0, num_x_reward = 0;
        bool is_video_x_reward = false;

        TB_FIELDS(unlockLevel, is_video_x_reward, num_x_reward)
    };

    // The weights are relative and need not add up to 1 or 100, since GetReward draws between zero
    // and their sum. Its result points into rewardData and is lost when that list is replaced.
    struct ChestReward {
        std::vector<RewardRandom> rewardData;

        TB_FIELDS(rewardData)

        /// Drawn by weight; null when the list is empty.
        const RewardRandom* GetReward() const;
    };

    struct StartChestData {
        int unlockLevel = 0, startRequirement = 0, num_x_reward = 0;
        // Each element is a reward list of its own; GetReward draws from one element, not across
        // them.
        std::vector<ChestReward> rewards;
        bool is_video_x_reward = false;

        TB_FIELDS(unlockLevel, startRequirement, rewards, is_video_x_reward, num_x_reward)
    };

    // Differs from StartChestData in one field: levelSpacing stands where that has
    // startRequirement.
    struct LevelChestData {
        int unlockLevel = 0, levelSpacing = 0, num_x_reward = 0;
        std::vector<ChestReward> rewards;
        bool is_video_x_reward = false;

        TB_FIELDS(unlockLevel, levelSpacing, rewards, is_video_x_reward, num_x_reward)
    };

    struct RateConfig {
        bool isActive = false;
        int levelStartShow = 0, levelMaxShow = 0;

        TB_FIELDS(isActive, levelStartShow, levelMaxShow)
    };

    // The member names are the top-level keys of the remote record, while the type names do not
    // appear in it. StartChestData, for example, is stored as starChestConfig, so renaming the
    // type is harmless but renaming the member breaks the match with stored records.
    struct CoreGameConfig {
        LoadGameConfig loadGameConfig;
        LevelConfig levelConfig;
        HealthConfig healthConfig;
        BootsConfig bootsConfig;
        DailyLoginData dailyLoginConfig;
        StartChestData starChestConfig;
        LevelChestData levelChestConfig;
        RateConfig rateConfig;

        TB_FIELDS(loadGameConfig, levelConfig, healthConfig, bootsConfig, dailyLoginConfig, starChestConfig,
                  levelChestConfig, rateConfig)
    };

    // Has to be called config: SegmentRecord takes its type with decltype and assigns to it by
    // that name.
    CoreGameConfig config;

    // In a list read by SegmentData::ParseList the record is an object with a config field inside.
    // The remote record under kKey starts one level lower, with the contents of config itself.
    TB_FIELDS(config)
};

} // namespace tb
