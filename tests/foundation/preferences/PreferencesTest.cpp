/*
 * Checks when preferences reach the disk and how each type is written as text. Boot starts the
 * engine again without quitting, so it stands for a process that was killed, while the quit
 * command lets pending values be written. The encoding tests reuse one key and compare the stored
 * text as well as the value read back.
 */
#include "foundation/preferences/PlayerPrefs_T.h"
#include "services/framework/GiftType.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

using namespace PlayerPrefs_T;
using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, AnUnsavedValueIsLostToAKillButNotToQuitting) {
    SetInt("saved", 1, true);
    SetInt("killed", 1, false);
    Boot();
    SetInt("quit", 1, false);
    Do("quit");
    Boot();
    EXPECT_TRUE(HasKey("saved"));
    EXPECT_FALSE(HasKey("killed"));
    EXPECT_TRUE(HasKey("quit"));
}

TEST_F(PreferencesTest, EncodesEachType) {
    // Doubles are written with as many as 17 significant digits, enough to read back exactly the
    // same value.
    for (const auto& [value, text] : {std::pair(100.0, "100"), {0.1, "0.10000000000000001"}, {1e17, "1E+17"}}) {
        SetDouble("k", value, false);
        EXPECT_EQ(GetString("k"), text);
        EXPECT_EQ(GetDouble("k"), value);
    }
    // A value without a name in the enum is stored as its number.
    for (const auto& [value, text] : {std::pair(GiftType::Coin, "Coin"), {GiftType(3), "3"}}) {
        SetEnumValue("k", value, false);
        EXPECT_EQ(GetString("k"), text);
        EXPECT_EQ(GetEnumValue("k", GiftType::None), value);
    }
    const std::vector<int> list{1, 2};
    SetObjectValue("k", &list, false);
    EXPECT_EQ(GetObjectValue<std::vector<int>>("k"), list);
    SetObjectValue<std::vector<int>>("k", nullptr, false);
    EXPECT_FALSE(GetObjectValue<std::vector<int>>("k"));
    EXPECT_EQ(GetDateTime("k"), DateTime());
    // The stored 2 does not count as true, and since the key exists the default is not used
    // either.
    SetInt("k", 2, false);
    EXPECT_FALSE(GetBool("k", true));

    SetString("k", "coin", false);
    // An unreadable double falls back to the default, whereas an enum or a date throws.
    EXPECT_EQ(GetDouble("k", 4), 4);
    EXPECT_ANY_THROW(GetEnumValue("k", GiftType::None));
    EXPECT_ANY_THROW(GetDateTime("k"));
    // This is a valid number, but it lies beyond the 3155378975999999999 ticks of the last date
    // that can be represented.
    SetString("k", "4000000000000000000", false);
    EXPECT_ANY_THROW(GetDateTime("k"));
}

TEST_F(PreferencesTest, ALocalDateStaysTheSameInstantInAnotherZone) {
    // POSIX zones count westwards, so TST-2 is two hours ahead of UTC and TST+5 is five behind.
    setenv("TZ", "TST-2", 1);
    SetDateTime("local", {2025, 3, 3, 12, 0, 0, DateTime::Kind::Local}, false);
    SetDateTime("first", {1, 1, 1, 1, 0, 0, DateTime::Kind::Local}, false);
    SetDateTime("utc", {2025, 3, 3, 12, 0, 0, DateTime::Kind::Utc}, false);
    // A local date is stored as its UTC ticks with the top bit set: adding 2^63 gives
    // 638765928000000000, which is 10:00 UTC. Five hours behind, that reads as 5:00.
    EXPECT_EQ(GetString("local"), "-8584606108854775808");
    // In UTC this moment would lie before the first possible date, yet it must come back
    // unchanged.
    EXPECT_EQ(GetDateTime("first"), DateTime(1, 1, 1, 1));
    setenv("TZ", "TST+5", 1);
    EXPECT_EQ(GetDateTime("local").ToText(), "3/3/2025 5:00:00 AM");
    EXPECT_EQ(GetDateTime("utc").ToText(), "3/3/2025 12:00:00 PM");
    unsetenv("TZ");
}

} // namespace
} // namespace tb
