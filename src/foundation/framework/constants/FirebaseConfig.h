/*
 * String constants used to look up remotely set values. UseProfile::GetNumItem shows the path: it
 * fills the pattern, hands the key to RemoteConfigController::GetIntConfig and passes a local
 * default along. Names and values differ in places, and the value is what the lookup uses, so a
 * spelling must not be tidied on this side alone.
 */
#pragma once

/// The keys of the remote configuration.
namespace tb::FirebaseConfig {
// The value ends in initi_ads, so a search for the constant's name will not find the key.
inline constexpr char DELAY_SHOW_INITSTIALL[] = "delay_show_initi_ads";
inline constexpr char LEVEL_START_SHOW_INITSTIALL[] = "level_start_show_initstiall";
inline constexpr char LEVEL_START_SHOW_RATE[] = "level_start_show_rate";
inline constexpr char LEVEL_START_TUT_RETURN[] = "level_start_tut_return";
inline constexpr char LEVEL_START_TUT_BUY_STAND[] = "level_start_tut_buy_stand";
inline constexpr char MAX_LEVEL_SHOW_RATE[] = "max_level_show_rate";
// The value carries a _ver2 suffix that the name lacks.
inline constexpr char TEST_LEVEL_CAGE_BOOM[] = "test_level_cage_boom_ver2";
inline constexpr char ON_OFF_ACCUMULATION_REWARD_LEVEL_START[] = "on_off_accumulation_reward_level_start";
inline constexpr char ACCUMULATION_REWARD_LEVEL_START[] = "accumulation_reward_level_start";
// A format pattern, not a finished key: {0} has to be filled before the lookup, so 3 gives
// accumulation_reward_end_level_3.
inline constexpr char ACCUMULATION_REWARD_END_LEVEL[] = "accumulation_reward_end_level_{0}";
inline constexpr char ACCUMULATION_REWARD_TIME_SHOW_NEXT_BUTTON[] = "accumulation_reward_time_show_next_button";
// A finished key with nothing to fill in, though it begins like the pattern above.
inline constexpr char ACCUMULATION_REWARD_END_LEVEL_RANDOM[] = "accumulation_reward_end_level_random";
inline constexpr char MAX_TURN_ACCUMULATION_REWARD_END_LEVEL_RANDOM[] = "max_turn_accumulation_reward_end_level_random";
inline constexpr char LEVEL_UNLOCK_SALE_PACK[] = "level_unlock_sale_pack";
inline constexpr char LEVEL_UNLOCK_PREMIUM_PACK[] = "level_unlock_premium_pack";
inline constexpr char TIME_LIFE_STARTER_PACK[] = "time_life_starter_pack";
inline constexpr char TIME_LIFE_PREMIUM_PACK[] = "time_life_premium_pack";
inline constexpr char TIME_LIFE_SALE_PACK[] = "time_life_premium_pack";
inline constexpr char NUMBER_OF_ADS_IN_DAY_TO_SHOW_PACK[] = "number_of_ads_in_day_to_show_pack";
inline constexpr char NUMBER_OF_ADS_IN_PLAY_TO_SHOW_PACK[] = "number_of_ads_in_play_to_show_pack";
// Name and value both end in an underscore; in the next constant only the value does.
inline constexpr char TIME_DELAY_SHOW_POPUP_SALE_PACK_[] = "time_delay_show_popup_sale_pack_";
inline constexpr char TIME_DELAY_ACTIVE_SALE_PACK[] = "time_delay_active_sale_pack_";
inline constexpr char CONFIG_SALE_PACK_HALLOWEEN[] = "config_sale_pack_halloween";
inline constexpr char CONFIG_SALE_PACK_BLACK_FRIDAY[] = "config_sale_pack_black_friday";
inline constexpr char CONFIG_SALE_PACK_CHRISTMAS[] = "config_sale_pack_christmas";
inline constexpr char CONFIG_EVENT_GAME[] = "config_event_game";
inline constexpr char GAME_THEME_CONFIG[] = "game_theme_config";
inline constexpr char TIME_COOL_DOWN_RETURN_PVP1[] = "time_cool_down_return_pvp1";
inline constexpr char TIME_COOL_DOWN_REPLAY_PVP1[] = "time_cool_down_replay_pvp1";
inline constexpr char SENCE_GAMEPLAY_OLD[] = "sence_gameplay_old";
inline constexpr char ON_OFF_PVP1[] = "on_off_pvp1";
inline constexpr char DEFAULT_NUM_ADD_STAND[] = "default_num_add_stand";
inline constexpr char TIME_COOL_DOWN_PVP1_TICKET[] = "time_cool_down_pvp1_ticket";
// GetNumItem puts the kind's name in place of {0}: a name of X gives default_num_X_item. The
// pattern goes through fmt::runtime, so a malformed placeholder would show up as an exception at
// run time, not as a compile error.
inline constexpr char DEFAULT_NUM_ITEM[] = "default_num_{0}_item";
inline constexpr char BONUS_TIME_ITEM[] = "bonus_time_item";
inline constexpr char REVIEW_FUNC_VERSION[] = "review_func_version";
// The value ends in _v2, which the name leaves out.
inline constexpr char IS_TEST_LEVEL_HARD[] = "is_test_level_hard_v2";
inline constexpr char TYPE_FUNC_FIRST_LOAD[] = "type_func_first_load";
inline constexpr char TYPE_FUNC_FIRST_OPEN_GAME[] = "type_func_first_open_game";
inline constexpr char APP_OPEN_ADS_ENABLE[] = "app_open_ads_enable";
// This value and the next two are in upper case, unlike the rest, and have to stay so to match.
inline constexpr char CONFERI_MUTIL_TIME_LEVEL_50[] = "CONFERI_MUTIL_TIME_LEVEL_50";
inline constexpr char CONFERI_MUTIL_TIME_LEVEL_100[] = "CONFERI_MUTIL_TIME_LEVEL_100";
inline constexpr char CONFERI_MUTIL_TIME_LEVEL_200[] = "CONFERI_MUTIL_TIME_LEVEL_200";
inline constexpr char LEVEL_CONFIG[] = "level_config";
// The words stand in another order in the value than in the name, here and in the next constant.
inline constexpr char ENABLE_ADMOB_BANNER[] = "enable_banner_admob";
inline constexpr char ENABLE_ADMOB_COLLAPSE_BANNER[] = "enable_collapse_banner_admob";
inline constexpr char COOLDOWN_ADMOB_REFRESH[] = "cooldown_admob_refresh";
inline constexpr char MINIMUM_TIME_SHOW_COLLAPSE[] = "minimum_time_show_collapse";
} // namespace tb::FirebaseConfig
