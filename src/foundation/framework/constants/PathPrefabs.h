/*
 * Ties identifiers to slash-separated path texts, written without a file extension. Nothing is
 * loaded or checked here, so a changed path still compiles and shows up only when something uses
 * it. Nearly all entries sit under "UI/Popups/", but the prefix is written out in each one,
 * because a few lie elsewhere. Use the whole constant and do not build a path from the identifier
 * or from a common prefix.
 */
#pragma once

/// The resource paths of popups.
namespace tb::PathPrefabs {
inline constexpr char POPUP_REWARD_BASE[] = "UI/Popups/PopupRewardBase";
inline constexpr char CONFIRM_POPUP[] = "UI/Popups/ConfirmBox";
inline constexpr char WAITING_BOX[] = "UI/Popups/WaitingBox";
inline constexpr char WAITING_BOX_SMALL[] = "UI/Popups/WaitingBoxSmall";
// Has no folder part, unlike the other entries, so code that expects a "UI/" prefix does not hold
// for it.
inline constexpr char AD_BREAK_BOX[] = "AdBreakBox";
// Sits directly under "UI/". SHOP_GAME_BOX ends in the same last name but lies under "UI/Popups/",
// so the two are different paths and cannot be exchanged.
inline constexpr char SHOP_BOX[] = "UI/ShopBox";
inline constexpr char RATE_GAME_BOX[] = "UI/Popups/RateGameBox";
inline constexpr char REWARD_CONGRATULATION_BOX[] = "UI/Popups/RewardCongratulationBox";
inline constexpr char SHOP_GAME_BOX[] = "UI/Popups/ShopBox";
inline constexpr char CONGRATULATION_BOX[] = "UI/Popups/CongratulationBox";
// Lies one folder deeper than the other popups, in "PackBoxes".
inline constexpr char STARTER_PACK_BOX[] = "UI/Popups/PackBoxes/StarterPackBox";
inline constexpr char CREDIT_BOX[] = "UI/Popups/CreditBox";
inline constexpr char TRACKING_BOX[] = "UI/Popups/TrackingBox";
inline constexpr char PLAY_CAMPAIN_BOX[] = "UI/Popups/PlayCampainBox";
inline constexpr char REVIVE_BOX[] = "UI/Popups/ReviveBox";
inline constexpr char WIN_BOX[] = "UI/Popups/WinBox";
inline constexpr char LOSE_BOX[] = "UI/Popups/LoseBox";
inline constexpr char PAUSE_BOX[] = "UI/Popups/PasueBox";
inline constexpr char SETTING_BOX[] = "UI/Popups/SettingBox";
inline constexpr char QUIT_LEVEL_BOX[] = "UI/Popups/QuitLevelBox";
inline constexpr char LANGUAGE_BOX[] = "UI/Popups/LanguageBox";
inline constexpr char OUT_OF_HEALTH_BOX[] = "UI/Popups/OutOfHealthBox";
inline constexpr char BUY_ITEM_BOX[] = "UI/Popups/BuyItemBox";
inline constexpr char DAILY_LOGIN_BOX[] = "UI/Popups/DailyLoginBox";
inline constexpr char OPEN_CHEST_BOX[] = "UI/Popups/OpenChestBox";
inline constexpr char SUGGET_LOGIN_BOX[] = "UI/Popups/SuggetLoginBox";
inline constexpr char CHEST_STAR_INFO_BOX[] = "UI/Popups/ChestStarInfoBox";
inline constexpr char CHEST_LEVEL_INFO_BOX[] = "UI/Popups/ChestLevelInfoBox";
inline constexpr char VIDEO_GIRL_BOX[] = "UI/Popups/VideoGirlBox";
inline constexpr char WEEKLY_CHALLEGEN_BOX[] = "UI/Popups/WeeklyChallegenBox";
inline constexpr char WEEKLY_CHALLEGEN_TUT_BOX[] = "UI/Popups/WeeklyChallegenTutBox";
inline constexpr char COIN_CHALLENGE_BOX[] = "UI/Popups/CoinChallengeBox";
inline constexpr char ROYAL_PASS_BOX[] = "UI/Popups/RoyalPassBox";
inline constexpr char ACTIVE_ROYAL_PASS_BOX[] = "UI/Popups/ActiveRoyalPassBox";
inline constexpr char ROYAL_PASS_TUT_BOX[] = "UI/Popups/RoyalPassTutBox";
inline constexpr char DIAMOD_CHALLENGE_BOX[] = "UI/Popups/DiamodChallengeBox";
inline constexpr char SPACE_RACE_CHALLENGE_BOX[] = "UI/Popups/SpaceRaceChallengeBox";
inline constexpr char JOIN_SPACE_RACE_BOX[] = "UI/Popups/JoinSpaceRaceBox";
inline constexpr char SPACE_RACE_TUT_BOX[] = "UI/Popups/SpaceRaceTutBox";
inline constexpr char COMPLETE_STORY_BOX[] = "UI/Popups/CompleteStoryBox";
inline constexpr char NOT_ENOUGH_HAMMER_BOX[] = "UI/Popups/NotEnoughHammerBox";
inline constexpr char EARN_MORE_HAMMER_BOX[] = "UI/Popups/EarnMoreHammerBox";
} // namespace tb::PathPrefabs
