/*
 * Names the places where an interstitial or a rewarded video is shown, as string constants in two
 * namespaces. The odd spellings inside the values, such as campain and sugget, are part of the
 * text: whatever matches on it needs them unchanged, while a constant's own name can change
 * freely.
 */
#pragma once

namespace tb::AdsPlacement::Interstitials {
inline constexpr char LEVEL_CAMPAIN_FAIL[] = "level_campain_fail";
inline constexpr char RESUME_CAMPAIN[] = "resume_campain";
inline constexpr char STAY_ON_QUIT_POPUP_CAMPAIN[] = "stay_on_quit_popup_campain";
inline constexpr char QUIT_LEVEL_CAMPAIN[] = "quit_level_campain";
inline constexpr char NEXT_LEVEL_CAMPAIN[] = "next_level_campain";
inline constexpr char REPLAY_LEVEL_CAMPAIN[] = "replay_level_campain";
inline constexpr char CLOSE_BOX[] = "close_box";
inline constexpr char PLAYER_DIE[] = "player_die";
} // namespace tb::AdsPlacement::Interstitials

namespace tb::AdsPlacement::VideoReward {
inline constexpr char REVIVE_VIDEO[] = "revive_video";
// The value ends in an underscore, unlike its neighbours.
inline constexpr char VIDEO_IN_SHOP[] = "video_in_shop_";
inline constexpr char VIDEO_COIN_IN_SHOP[] = "video_coin_in_shop";
inline constexpr char ADD_HEALTH[] = "add_health";
inline constexpr char VIDEO_GIRL[] = "video_girl";
inline constexpr char X_REWARD[] = "x_reward";
inline constexpr char X_COIN_WIN_LEVEL[] = "x_coin_win_level";
inline constexpr char BUY_ITEM_VIDEO_NORMAL[] = "buy_item_video_normal";
inline constexpr char BUY_ITEM_IN_POPUP_SUGGET[] = "buy_item_in_popup_sugget";
} // namespace tb::AdsPlacement::VideoReward
