/*
 * Keeps the stored preferences and their copies in memory in step, and raises a signal when coins,
 * the piggy bank or the spin time change. The stars of all levels share one stored text that is
 * rewritten whole, so the table has to be loaded before a level is changed.
 */
#include "foundation/framework/Configs.h"

#include "foundation/preferences/PlayerPrefs_T.h"
#include "platform/core/Application.h"
#include "platform/storage/JsonText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace tb {
namespace {

using Json = nlohmann::ordered_json;

// From {"list": ["<level>_<stars>", ...]}.
OrderedMap<int, int> StoredStars() {
    OrderedMap<int, int> table;
    const Json stored = JsonText::ParseObject(PlayerPrefs_T::GetString(Configs::LEVEL_STAR)).value_or(Json::object());
    for (const Json& entry : stored.value("list", Json())) {
        const std::string text = entry.is_string() ? entry.get<std::string>() : "";
        const std::size_t gap = text.find('_');
        const std::optional<int> level = Parse<int>(text.substr(0, gap));
        // Without a "_", gap + 1 wraps round to 0, which keeps substr in range; the test of gap
        // below then drops the entry. "12_3" gives level 12 three stars.
        const std::optional<int> stars = Parse<int>(text.substr(gap + 1));
        if (gap != text.npos && level && stars)
            table[*level] = *stars;
    }
    return table;
}

} // namespace

int Configs::Get(const char* key, int fallback) { return PlayerPrefs_T::GetInt(key, fallback); }
void Configs::Set(const char* key, int value) { PlayerPrefs_T::SetInt(key, value, true); }

const char* Configs::KeyOf(TUT tutorial) {
    // The enum's value is the index, so the names must stay in the enum's order; at() throws for a
    // value beyond them.
    return std::array{"TUT_NEXTLEVEL_LEVEL1", "TUT_TOUCHSPIN_LEVEL5"}.at(std::size_t(tutorial));
}

const char* Configs::KeyOf(ITEMHELP_TYPE type) {
    return std::array{"UNDO", "SUGGEST", "SHUFFLE"}.at(std::size_t(type));
}

void Configs::SetCoin(int coin) {
    Set(COIN, coin);
    currCoin = coin;
    // Raised last, so that listeners find the new amount both in the store and in currCoin.
    OnChangeCoin.Raise(coin);
}

std::int64_t Configs::GetTimeStamp() { return (DateTime::UtcNow() - DateTime(2020, 1, 1)) / std::chrono::seconds(1); }

void Configs::SetSpin_LastTime() {
    PlayerPrefs_T::SetString(SPIN_LASTTIME, std::to_string(GetTimeStamp()), true);
    OnChangeSpin_LastTime.Raise();
}

std::int64_t Configs::GetSpinLastTime() {
    return ParseOrThrow<std::int64_t>(PlayerPrefs_T::GetString(SPIN_LASTTIME, "0"));
}

void Configs::SetPiggyBank(int coin) {
    currPiggyBankCoin = coin;
    Set(PIGGYBANK, coin);
    OnChange_PiggyBank_Coin.Raise();
}

void Configs::AddPiggyBank_Coin() {
    // Adds to the copy in memory, so currPiggyBankCoin must hold the balance by now. At 2000 the
    // test still passes and makes 2005, after which deposits stop.
    if (currPiggyBankCoin <= PIGGYBANK_COIN_MAX)
        SetPiggyBank(currPiggyBankCoin + ADD_PIGGYBANK_COIN);
}

void Configs::SetLevelStar(int level, int stars) {
    if (currDic_LevelStars.empty())
        GetLevelStar(); // or this write would erase the stars of earlier runs
    // A level without an entry takes the new stars as they are; 3 kept against 2 new stays 3.
    currDic_LevelStars[level] = std::max(stars, currDic_LevelStars.ValueOr(level, stars));
    Json stored;
    for (const auto& [number, best] : currDic_LevelStars)
        stored["list"].push_back(fmt::format("{}_{}", number, best));
    PlayerPrefs_T::SetString(LEVEL_STAR, stored.dump(), true);
}

void Configs::GetLevelStar() { currDic_LevelStars = StoredStars(); }

int Configs::GetCountStars() const {
    int total = 0;
    for (const auto& [level, stars] : currDic_LevelStars)
        total += stars;
    return total;
}

void Configs::SetCurrLevel(int level) {
    // The comparison is with the copy, so GetCurrLevel has to run first, or a lower level could
    // replace the stored one.
    if (level > currLevel)
        Set(CURR_LEVEL, currLevel = level);
}

int Configs::GetCurrDayTime() {
    const DateTime now = DateTime::Now();
    // 1 February 2024 is 20240000 + 31 + 1 = 20240032. Four digits for the day make any later day
    // the larger number, across years too.
    return now.Year() * 10'000 + int((now - DateTime(now.Year(), 1, 1)) / std::chrono::days(1)) + 1;
}

void Configs::SetDaily_VideoCoin_AddCount() {
    if (const int left = GetDaily_VideoCoin_Count(); left > 0)
        SetDaily_VideoCoin_Count(left - 1);
}

std::string Configs::FormatTime(std::int64_t seconds) {
    // Hours are not wrapped into days: 90061 seconds read 25:01:01.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

bool Configs::CheckWideScreen() {
    const Vec2 size = Application::Current().screenSize;
    // 0.5625 is 9 / 16, so an upright 1080 by 1920 screen is not wide, but 1200 by 1920 is.
    return size.x > size.y * 0.5625f;
}

} // namespace tb
