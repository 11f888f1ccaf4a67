/*
 * Holds the texts that name a tag, a preference, pet animations and sounds, with one namespace for
 * each group. There is no logic or state; a constant stands in for its text wherever that text is
 * needed. Because the constants are inline, the translation units that include them share one
 * object for each. They are char arrays, so == between two of them compares addresses; compare the
 * text through std::string_view.
 */
#pragma once

namespace tb::Tag {
inline constexpr char ENEMY[] = "Enemy";
} // namespace tb::Tag

namespace tb::KeyPref {
inline constexpr char SERVER_INDEX[] = "SERVER_INDEX";
} // namespace tb::KeyPref

namespace tb::PetAnimationName {
inline constexpr char IDLE[] = "GAMEPLAY/idle";
inline constexpr char EAT[] = "EATING/EATING";
inline constexpr char SHOWER_SHAKING[] = "SHOWER/SHAKING";
inline constexpr char SHOWER_ARGRY[] = "SHOWER/ANGRY";
} // namespace tb::PetAnimationName

namespace tb::AudioName {
inline constexpr char bgMainHome[] = "Music_BG_MainHome";
inline constexpr char bgGamePlay[] = "Music_BG_GamePlay";
inline constexpr char winMusic[] = "winMusic";
inline constexpr char spawnerPlayerMusic[] = "spawnerPlayer";
inline constexpr char jumpMusic[] = "jump";
inline constexpr char jumpEndMusic[] = "jumpEnd";
inline constexpr char swapMusic[] = "swap";
inline constexpr char pushRockMusic[] = "pushRock";
inline constexpr char dieMusic[] = "die";
inline constexpr char reviveMusic[] = "revive";
inline constexpr char flyMusic[] = "fly";
inline constexpr char collectCoinMusic[] = "collectCoin";
inline constexpr char collectKeyMusic[] = "collectKey";
inline constexpr char collectItemSound[] = "collectItem";
inline constexpr char jumpOnWaterMusic[] = "jumpOnWater";
inline constexpr char collisionDoorMusic[] = "collisionDoor";
inline constexpr char doorOpenMusic[] = "doorOpen";
inline constexpr char doorCloseMusic[] = "doorClose";
inline constexpr char springMusic[] = "spring";
inline constexpr char touchSwitchMusic[] = "touchSwitch";
inline constexpr char bridgeMoveMusic[] = "bridgeMove";
inline constexpr char bridgeMoveEndMusic[] = "bridgeMoveEnd";
// The texts of this constant and the next three differ from their identifiers, so a search by
// identifier does not find the sound's own name.
inline constexpr char iceDropFall[] = "rock1";
inline constexpr char iceDropExplosion[] = "bigrock";
inline constexpr char activeDiamond[] = "crystalactive";
inline constexpr char releaseDiamond[] = "crystalrelease";
inline constexpr char buttonClick[] = "buttonClick";
} // namespace tb::AudioName
