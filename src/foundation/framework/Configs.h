/*
 * Gathers the game's keys, limits and prices with its state in memory, and passes stored numbers
 * through the private Get and Set. Static getters of stored values ask the store at each call.
 * GetSound, GetMusic, GetLevelStar and GetCurrLevel instead return nothing and load a member, so
 * they have to run before that member is relied on; the matching setters change both. Daily
 * rewards are stored as the day of their last use and compared with today, and finished tutorials
 * as 1.
 */
#pragma once

#include "foundation/messaging/SingletonClass.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Signal.h"

#include <string>

namespace tb {

/// The preferences of a level-based puzzle game: coins, a spin wheel, a piggy bank, stars and daily rewards. Every
/// setter saves the store.
class Configs : public SingletonClass<Configs> {
public:
    enum class THEME_TYPE { fruits, test };
    // clang-format off
    enum class ITEM_TYPE {
        // Counting from 1 keeps each number equal to the one in the name up to ITEM_20; ITEM_EGG
        // follows as 21.
        ITEM_1 = 1, ITEM_2, ITEM_3, ITEM_4, ITEM_5, ITEM_6, ITEM_7, ITEM_8, ITEM_9, ITEM_10, ITEM_11, ITEM_12, ITEM_13,
        ITEM_14, ITEM_15, ITEM_16, ITEM_17, ITEM_18, ITEM_19, ITEM_20, ITEM_EGG, ITEM_ROYAL, ITEM_COIN, ITEM_DIAMOND
    };
    // clang-format on
    enum class START_MOVE_TYPE { TOP, LEFT, RIGHT, BOTTOM };
    enum class ITEMTILE_STATE { START, START_TO_FLOOR, FLOOR, HOVER, MOVE_TO_SLOT, SLOT };
    enum class GAME_STATE { START, PLAYING, SHOP, PAUSE, END, WIN, LOSE, REWARD };
    // The values are indices into the key names in KeyOf, so an entry added here needs its key at
    // the same place there.
    enum class ITEMHELP_TYPE { UNDO, SUGGEST, SHUFFLE };
    // After COIN, the order has to follow ITEMHELP_TYPE, because ConvertItemHelpTypeToShopItem
    // merely adds 1: SUGGEST goes from 1 to 2.
    enum class SHOPITEM { COIN, UNDO, SUGGEST, SHUFFLE };
    enum class COUNTDOWN_TIME_TYPE { END };
    // Also an index into its own KeyOf, with the same need to keep both in order.
    enum class TUT { TUT_NEXTLEVEL_LEVEL1, TUT_TOUCHSPIN_LEVEL5 };

    // These texts are the names under which values are stored. Changing one makes the value saved
    // under the old name unreachable, and the fallback is read instead.
    static constexpr char COIN[] = "coin", SOUND[] = "sound", MUSIC[] = "music", SPIN_LASTTIME[] = "spin_lastTime";
    static constexpr char PIGGYBANK[] = "piggyBank", CHEST_STAR[] = "chest_countStar", LEVEL_STAR[] = "levelStar";
    static constexpr char CURR_LEVEL[] = "CURR_LEVEL", RATE[] = "rate";
    static constexpr char TUT_1[] = "tut_1", TUT_2[] = "tut_2", TUT_3[] = "tut_3", TUT_4[] = "tut_4";
    static constexpr char DAILY_FREECOIN[] = "daily_freecoin", DAILY_FREEREVIVE[] = "daily_freerevive";
    static constexpr char DAILY_VIDEOCOIN[] = "daily_videocoin", DAILY_VIDEOCOIN_COUNT[] = "daily_videocoin_count";

    static constexpr int MAX_LEVEL = 1000, DAILY_VIDEOCOIN_MAX = 10, PRICE_COIN_REVIVE = 100, CHEST_STAR_MAX = 15;
    // TIME_SPIN is in seconds: 24 hours of 3600.
    static constexpr int TIME_SPIN = 86'400, ADD_PIGGYBANK_COIN = 5, PIGGYBANK_COIN_MAX = 2000;
    static constexpr int interstitialAd_levelShowAd = 2, interstitialAd_SHOW_WIN_INTERVAL = 2;
    static constexpr int interstitialAd_SHOW_LOSE_INTERVAL = 2, interstitialAd_SHOW_PAUSE_INTERVAL = 1;

    // Members, not constants, so they can be changed while the game runs; nothing in this class
    // stores such a change.
    int SPIN_PRICE = 150, PIGGYBANK_COIN_MIN = 1000, PIGGYBANK_COIN_xVALUE = 1, COIN_PRICE_ITEM = 100;
    int INTERVAL_SHOW_FREEITEM_POPUP = 3;
    float AUTO_TIME_TO_SUGGEST_SHUFFLE = 10;
    THEME_TYPE currTheme = THEME_TYPE::fruits;
    GAME_STATE gameState = GAME_STATE::START;
    std::vector<START_MOVE_TYPE> listStartMoveType;
    bool isShowStarterPack = true, isHackMode = false, isSelectLevel = false;
    bool isShowTut2 = false, isShowTut3 = false, isShowTut4 = false;
    bool isSound = false, isMusic = false;
    // currLevel and the two coin amounts are copies that start at 0 whatever the store holds.
    // GetCurrLevel loads the level; within this class the coin copies are written only by SetCoin
    // and SetPiggyBank.
    int currSelectLevel = 1, currLevel = 0, currCoin = 0, currPiggyBankCoin = 0, countShowFreeItem = 0;
    int interstitialAd_countWin = 0, interstitialAd_countLose = 0;
    int interstitialAd_countRestart = 0, interstitialAd_countPause = 0;
    OrderedMap<int, int> currDic_LevelStars;

    Signal<int> OnChangeCoin;
    Signal<> OnChangeSpin_LastTime;
    Signal<> OnChange_PiggyBank_Coin;

    void SetCoin(int coin);
    // A player with nothing stored has 100 coins. This reads the store and leaves currCoin as it
    // is.
    static int GetCoin() { return Get(COIN, 100); }
    void SetSound(bool on) { Set(SOUND, isSound = on); }
    // The fallback of 1 means that sound is on until it has been turned off; music works the same
    // way.
    void GetSound() { isSound = Get(SOUND, 1) == 1; }
    void SetMusic(bool on) { Set(MUSIC, isMusic = on); }
    void GetMusic() { isMusic = Get(MUSIC, 1) == 1; }

    /// Seconds since 2020 began, in UTC.
    static std::int64_t GetTimeStamp();
    void SetSpin_LastTime();
    /// Throws when the stored text is no number.
    static std::int64_t GetSpinLastTime();
    // With nothing stored the last spin reads as 0, the start of 2020, so the first spin is open.
    // After a spin at second 1000 the next one opens at 87401, since the comparison is strict.
    static bool CheckSpinAvaiable() { return GetSpinLastTime() < GetTimeStamp() - TIME_SPIN; }

    void SetPiggyBank(int coin);
    static int GetPiggyBank() { return Get(PIGGYBANK); }
    /// The last deposit may overshoot the maximum.
    void AddPiggyBank_Coin();

    // Stars beyond the cap are lost: 17 is stored as 15.
    static void SetChestCountStar(int count) { Set(CHEST_STAR, std::min(count, CHEST_STAR_MAX)); }
    static int GetChestCountStar() { return Get(CHEST_STAR); }
    /// Keeps the better result.
    void SetLevelStar(int level, int stars);
    /// Rebuilds the table from the store.
    void GetLevelStar();
    // Reads the table in memory alone, so before GetLevelStar has run a level with stored stars
    // may show 0.
    int LevelStar(int level) const { return currDic_LevelStars.ValueOr(level, 0); }
    int GetCountStars() const;
    /// Only ever raises it.
    void SetCurrLevel(int level);
    void GetCurrLevel() { currLevel = Get(CURR_LEVEL, 1); }

    static void SetTut_1_Finished() { Set(TUT_1, 1); }
    static void SetTut_2_Finished() { Set(TUT_2, 1); }
    static void SetTut_3_Finished() { Set(TUT_3, 1); }
    static void SetTut_4_Finished() { Set(TUT_4, 1); }
    static bool GetTut_1_Finished() { return Get(TUT_1) == 1; }
    // The fallback is 1 here, so with nothing stored this tutorial counts as finished, whereas the
    // other three count as open.
    static bool GetTut_2_Finished() { return Get(TUT_2, 1) == 1; }
    static bool GetTut_3_Finished() { return Get(TUT_3) == 1; }
    static bool GetTut_4_Finished() { return Get(TUT_4) == 1; }
    static void SetTut_Finished(TUT tutorial) { Set(KeyOf(tutorial), 1); }
    static bool GetTut_Finished(TUT tutorial) { return Get(KeyOf(tutorial)) == 1; }

    static void SetCount_ItemHelp(ITEMHELP_TYPE type, int count) { Set(KeyOf(type), count); }
    // The fallback is the starting stock: 3 of UNDO, 4 each of SUGGEST and SHUFFLE.
    static int GetCount_ItemHelp(ITEMHELP_TYPE type) { return Get(KeyOf(type), type == ITEMHELP_TYPE::UNDO ? 3 : 4); }
    static SHOPITEM ConvertItemHelpTypeToShopItem(ITEMHELP_TYPE type) { return SHOPITEM(int(type) + 1); }
    static void SetRate() { Set(RATE, 1); }
    static bool GetRate() { return Get(RATE) == 1; }

    /// The year times 10000, plus the day of the year.
    static int GetCurrDayTime();
    static void SetDaily_FreeCoin() { Set(DAILY_FREECOIN, GetCurrDayTime()); }
    static int GetDaily_FreeCoin() { return Get(DAILY_FREECOIN); }
    // Nothing stored reads as 0, below any day's number, so the first claim is open. A claim makes
    // both sides equal, which closes it until the day changes.
    static bool CheckDaily_FreeCoin() { return GetDaily_FreeCoin() < GetCurrDayTime(); }
    static void SetDaily_VideoCoin() { Set(DAILY_VIDEOCOIN, GetCurrDayTime()); }
    static int GetDaily_VideoCoin() { return Get(DAILY_VIDEOCOIN); }
    static bool CheckDaily_VideoCoin() { return GetDaily_VideoCoin() < GetCurrDayTime(); }
    static void SetDaily_VideoCoin_Count(int count) { Set(DAILY_VIDEOCOIN_COUNT, count); }
    // The count is stored apart from the day and does not refill by itself;
    // SetDaily_VideoCoin_Count has to be called for that.
    static int GetDaily_VideoCoin_Count() { return Get(DAILY_VIDEOCOIN_COUNT, DAILY_VIDEOCOIN_MAX); }
    /// Uses up one of the day's videos.
    static void SetDaily_VideoCoin_AddCount();
    static void SetDaily_FreeRevive() { Set(DAILY_FREEREVIVE, GetCurrDayTime()); }
    static int GetDaily_FreeRevive() { return Get(DAILY_FREEREVIVE); }
    static bool CheckDaily_FreeRevive() { return true; }

    static std::string FormatTime(std::int64_t seconds);
    static bool CheckWideScreen();

private:
    // The default fallback of 0 is what makes an unset flag read as not done.
    static int Get(const char* key, int fallback = 0);
    static void Set(const char* key, int value);
    static const char* KeyOf(TUT tutorial);
    static const char* KeyOf(ITEMHELP_TYPE type);
};

} // namespace tb
