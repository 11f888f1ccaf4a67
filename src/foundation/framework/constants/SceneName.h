/*
 * Holds scene names as constants; the texts can differ from the identifiers, as HOME_SCENE is
 * "Scene_0".
 */
#pragma once

namespace tb::SceneName {
inline constexpr char LOADING_SCENE[] = "LoadingScene";
inline constexpr char HOME_SCENE[] = "Scene_0";
inline constexpr char GAME_PLAY[] = "Main Scene";
inline constexpr char HOME_SCENE_PVP[] = "HomeScenePvP";
inline constexpr char GAME_PLAY_PVP1[] = "GamePlayPvP1";
inline constexpr char HOME_SCENE_HOME_DECOR[] = "HomeSceneHomeDecor";
} // namespace tb::SceneName
