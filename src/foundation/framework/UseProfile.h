/*
 * A static front to the preference store. The PROFILE macros make a getter and a setter over one
 * key; functions are written out where a write must tell listeners, respect an unlimited period or
 * skip the save. The macros go through the private Read and Write overloads, where the type of the
 * value picks the stored form. Nothing read from the store is cached here, so two properties over
 * one key see each other's writes.
 */
#pragma once

#include "foundation/framework/constants/StringHelper.h"
#include "foundation/preferences/PlayerPrefs_T.h"
#include "platform/scene/Component.h"
#include "services/framework/GiftType.h"

namespace tb {

// Each declares `Name()` and `SetName(value)` over one key.
#define PROFILE_VALUE(Type, Name, key, fallback)                                                                       \
    static Type Name() { return Read(key, Type(fallback)); }                                                           \
    static void Set##Name(Type value) { Write(key, value); }
// Zero is both the floor for writes and the fallback: SetRetentionD(-3) stores 0. Only the setter
// clamps; the getter returns what is stored, also when another property wrote it to the same key.
#define PROFILE_COUNT(Type, Name, key)                                                                                 \
    static Type Name() { return Read(key, Type()); }                                                                   \
    static void Set##Name(Type value) { Write(key, std::max(value, Type())); }
// The getter can write, since ReadDate stores a date for a key that has none.
#define PROFILE_DATE(Name, key)                                                                                        \
    static DateTime Name() { return ReadDate(key); }                                                                   \
    static void Set##Name(DateTime value) { Write(key, value); }

/// What the framework keeps about the player and the install. Every read goes to the preference store, and a write
/// saves it unless said otherwise. A date that was never set becomes "a day ago" on its first read.
class UseProfile final : public Component {
public:
    /// Of this run; not stored.
    static int NumberOfAdsInPlay();
    // Goes into the run's state as given and touches neither the store nor the signal.
    static void SetNumberOfAdsInPlay(int count);
    /// After the coins or the health are written.
    static Signal<>& evtCoinChange();

    // clang-format off
    PROFILE_VALUE(bool, OnVibration, StringHelper::ONOFF_VIBRATION, true)
    PROFILE_VALUE(bool, OnSound, StringHelper::ONOFF_SOUND, true)
    PROFILE_VALUE(bool, OnMusic, StringHelper::ONOFF_MUSIC, true)
    PROFILE_VALUE(bool, OnNotification, StringHelper::ONOFF_NOTIFICATION, true)
    PROFILE_VALUE(bool, IsFirstTimeInstall, StringHelper::FIRST_TIME_INSTALL, true)
    PROFILE_VALUE(bool, IsReInstallSyncData, StringHelper::IS_REINSTALL_SYNC_DATA, true)
    PROFILE_VALUE(bool, CanShowRate, StringHelper::CAN_SHOW_RATE, true)
    PROFILE_VALUE(bool, GDPRContentValue, StringHelper::GDPRContentValue, true)
    PROFILE_VALUE(bool, IsLoggedIn, StringHelper::IS_LOGGED_IN, false)
    PROFILE_VALUE(bool, IsFirstInstall, "IsFirstInstall", false)
    PROFILE_VALUE(bool, LoggedRevenueCents, StringHelper::LOGGED_REVENUE_CENTS, false)
    PROFILE_VALUE(bool, IsTrackedPremission, StringHelper::IS_TRACKED_PREMISSION, false)
    PROFILE_VALUE(bool, IsAcceptTracker, StringHelper::IS_ACCEPT_TRACKED_PREMISSION, false)
    PROFILE_VALUE(bool, IsRefillHealth, StringHelper::IS_REFILL_HEALTH, false)

    PROFILE_VALUE(int, CurrentLevel, StringHelper::CURRENT_LEVEL, 1)
    PROFILE_VALUE(int, CurrentLevelPlay, StringHelper::CURRENT_LEVEL_PLAY, 1)
    PROFILE_VALUE(int, DaysPlayed, StringHelper::DAYS_PLAYED, 1)
    PROFILE_VALUE(int, PayingType, StringHelper::PAYING_TYPE, 0) // the same key as RetentionD
    PROFILE_VALUE(int, NumberOfDisplayedInterstitialD0_D1, StringHelper::NUMBER_OF_DISPLAYED_INTERSTITIAL_D0_D1, 0)
    PROFILE_VALUE(int, NumberOfDisplayedInterstitialD1, StringHelper::NUMBER_OF_DISPLAYED_INTERSTITIAL_D1, 0)
    PROFILE_VALUE(int, LevelShowedRate, StringHelper::LEVEL_SHOWED_RATE, 0)
    PROFILE_VALUE(int, NumberOfAdsInDay, StringHelper::NUMBER_OF_ADS_IN_DAY, 0)
    PROFILE_VALUE(int, NumberInterShowed, StringHelper::NUMBER_INTER_SHOWED, 0)
    PROFILE_VALUE(int, NumberRewardShowed, StringHelper::NUMBER_REWARD_SHOWED, 0)
    PROFILE_VALUE(int, AvatarIDLocal, "Avatar_ID", 0)
    PROFILE_VALUE(int, ScorePvP, "ScorePvP", 0)
    PROFILE_VALUE(int, IQScore, StringHelper::IQ_SCORE, 0)
    PROFILE_VALUE(int, NumberLoseLevelInDay, StringHelper::NUM_LOSE_LEVEL_TO_DAY, 0)
    PROFILE_VALUE(int, NumPlayedInDay, StringHelper::NUM_PLAYED_IN_DAY, 0)
    PROFILE_VALUE(int, CoinSync, StringHelper::COIN, GiftDefaults::CountOf(GiftType::Coin, 0)) // Coin, told to nobody
    PROFILE_VALUE(std::int64_t, VersionData, StringHelper::VERSION_DATA, 0)

    // These store 0 in place of a negative value.
    PROFILE_COUNT(int, RetentionD, StringHelper::RETENTION_D)
    PROFILE_COUNT(int, PreviousRevenueD0_D1, StringHelper::PREVIOUS_REVENUE_D0_D1)
    PROFILE_COUNT(int, PreviousRevenueD1, StringHelper::PREVIOUS_REVENUE_D1)
    PROFILE_COUNT(float, RevenueD0_D1, StringHelper::REVENUE_D0_D1)
    PROFILE_COUNT(float, RevenueD1, StringHelper::REVENUE_D1)

    PROFILE_VALUE(std::string, PieceData, StringHelper::PIECE_DATA, "")
    PROFILE_VALUE(std::string, NamePlayer, "FB_NAME_v2", "")
    PROFILE_VALUE(std::string, AvatarLink, StringHelper::AVATAR_LINK, "")
    PROFILE_VALUE(std::string, FlagLink, StringHelper::FLAG_LINK, "")
    PROFILE_VALUE(std::string, JsonDataPlay, StringHelper::JSON_DATA_PLAY, "")
    PROFILE_VALUE(std::string, PlayFabId, "PlayFabId", "")
    PROFILE_VALUE(std::string, AuthCodeGG, StringHelper::AUTH_CODE_GG, "")
    PROFILE_VALUE(std::string, LinkedId, StringHelper::LINKED_ID, "")

    PROFILE_DATE(FirstTimeOpenGame, StringHelper::FIRST_TIME_OPEN_GAME)
    PROFILE_DATE(LastTimeOpenGame, StringHelper::LAST_TIME_OPEN_GAME)
    PROFILE_DATE(LastTimeOnline, StringHelper::LAST_TIME_ONLINE)
    PROFILE_DATE(TimeLastOverHealth, StringHelper::TIME_LAST_OVER_HEALTH)
    PROFILE_DATE(TimeEndUnlimitedHealth, StringHelper::TIME_END_UNLIMITED_HEALTH)
    // clang-format on

    static std::string _CurrentLevelMode() { return "Normal"; }
    // The same flag as IsLoggedIn; it does not tell which service was used.
    static bool IsLoggedInByFBorGG() { return IsLoggedIn(); }
    // The cast picks the 64-bit overload, which reads text. A plain 0 would pick the int overload
    // and read the key as another type.
    static std::int64_t LastTimeSync() { return Read(StringHelper::LAST_TIME_SYNC, std::int64_t(0)); }
    // Unlike the PROFILE_DATE getters, an unset key gives a default DateTime and the read stores
    // nothing.
    static DateTime LastTimePlayFab();
    // Stored through ToText, not in the packed form of the other dates, so it must stay paired
    // with FromText in the getter.
    static void SetLastTimePlayFab(DateTime value) { Write(StringHelper::LAST_TIME_PLAYFAB, value.ToText()); }

    // Reads the key that SetCoinSync also writes, so a value written there shows here although no
    // signal was raised.
    static int Coin() { return CoinSync(); }
    // Replaces the balance: to give 50, pass Coin() + 50.
    static void SetCoin(int count);
    // The default is only returned, not stored, until a health value is written.
    static int Health() { return Read(StringHelper::HEALTH, GiftDefaults::DefaultHealth); }
    /// Ignored while the health is unlimited.
    static void SetHealth(int count);
    // An end equal to now counts as over. On a new install the first read stores a date a day
    // back, so the answer is false.
    static bool IsUnlimitedHealth() { return TimeEndUnlimitedHealth() > DateTime::Now(); }
    // Counts from the later of the present end and now: with 30 minutes left, 3600 seconds give 90
    // minutes. It does not raise evtCoinChange.
    static void AddTimeEndUnlimitedHealth(double seconds);

    // The counts and the in-use flags do not save the store.
    static int GetNumItem(GiftType kind, int defaultCount = 5);
    // Replaces the count; from then on GetNumItem no longer falls back to its defaults.
    static void SetItem(GiftType kind, int amount);
    /// Nothing is taken while the kind is unlimited.
    static void AddItem(GiftType kind, int amount);
    // Kinds from ReturnItem to IceItem answer false whatever end date they have, so adding
    // unlimited time to them does not change how their counts are spent.
    static bool IsUnlimitedItem(GiftType kind);
    /// Clears the flag when there is none left to use.
    static bool IsUseItem(GiftType kind);
    // Sets only the flag and takes nothing from the count. IsUseItem may clear it again later.
    static void UseItem(GiftType kind, bool inUse);

    // The first read for a kind stores a date a day back and saves it.
    static DateTime GetTimeEndUnlimitedItem(GiftType kind);
    /// From the later of the present end and now.
    static void AddTimeEndUnlimitedItem(GiftType kind, double seconds);
    // Takes the number that DateTime::ToBinary gives, not seconds. It replaces the end, even with
    // an earlier one.
    static void SetTimeEndUnlimitedItem(GiftType kind, std::int64_t packedDate);
    static int GetCurrentTurnSuggetBuyItemVideo(GiftType kind);
    // Adds to the stored number and saves: 2 and a value of 1 store 3, and a negative value takes
    // away.
    static void AddTurnSuggetBuyItemVideo(GiftType kind, int value);
    // Replaces the number, so 0 starts the count again.
    static void SetTurnSuggetBuyItemVideo(GiftType kind, int value);
    // A kind with no date yet looks a day old, and that date is stored by the read.
    static DateTime GetLastTimeOverSuggetVideoBuyItem(GiftType kind);
    static void SetLastTimeOverSuggetVideoBuyItem(GiftType kind, DateTime time);

private:
    using Key = const std::string&;

    // The fallback's type picks the overload. A bare string literal would convert to bool before
    // std::string, which is why the macros wrap the fallback in Type(...).
    static bool Read(Key key, bool fallback) { return PlayerPrefs_T::GetBool(key, fallback); }
    static int Read(Key key, int fallback) { return PlayerPrefs_T::GetInt(key, fallback); }
    static float Read(Key key, float fallback) { return PlayerPrefs_T::GetFloat(key, fallback); }
    static std::string Read(Key key, const std::string& fallback) { return PlayerPrefs_T::GetString(key, fallback); }
    // Reads the text that the 64-bit Write stores. A key has to keep its type, since the int
    // overload goes through GetInt instead.
    static std::int64_t Read(Key key, std::int64_t fallback);
    static DateTime ReadDate(Key key);

    // The last argument makes the store save at once; code that wants to write without a save
    // calls PlayerPrefs_T directly.
    static void Write(Key key, bool value) { PlayerPrefs_T::SetBool(key, value, true); }
    static void Write(Key key, int value) { PlayerPrefs_T::SetInt(key, value, true); }
    static void Write(Key key, float value) { PlayerPrefs_T::SetFloat(key, value, true); }
    static void Write(Key key, const std::string& value) { PlayerPrefs_T::SetString(key, value, true); }
    // Kept as decimal text, so a value too large for an int, such as 5000000000, survives.
    static void Write(Key key, std::int64_t value) { Write(key, std::to_string(value)); }
    // Passes through the 64-bit overload and ends as text, which ReadDate turns back with
    // FromBinaryText.
    static void Write(Key key, DateTime value) { Write(key, value.ToBinary()); }
};

#undef PROFILE_VALUE
#undef PROFILE_COUNT
#undef PROFILE_DATE

} // namespace tb
