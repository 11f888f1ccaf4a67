/*
 * Writes profile and Configs values, and where persistence matters calls Boot to start the engine
 * again and reads them back. The fixture makes m_Now the wall clock, beginning at noon, so dates,
 * daily rewards and unlimited periods move only when a test changes it. The remaining tests check
 * which writes send notifications and which are ignored while something is unlimited.
 */
#include "foundation/framework/Configs.h"
#include "foundation/framework/UseProfile.h"
#include "foundation/messaging/GameEvent.h"
#include "foundation/messaging/GameUtils.h"
#include "foundation/startup/ApplicationStart.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

using namespace std::chrono_literals;

class ProfileTest : public EngineTest {
protected:
    ProfileTest() {
        Time::SetWallClock([this] { return m_Now; });
    }

    Time::WallTime m_Now = std::chrono::sys_days(std::chrono::year(2025) / 2 / 10) + 12h;
};

TEST_F(ProfileTest, WritesAreSavedAtOnceWithTheirQuirks) {
    UseProfile::SetRetentionD(-4);
    EXPECT_EQ(UseProfile::PayingType(), 0);
    UseProfile::SetPayingType(-4);
    UseProfile::SetLinkedId("account-77");
    // The value needs 41 bits, so it would not come back from a 32-bit preference.
    UseProfile::SetVersionData(1LL << 40);
    EXPECT_EQ(UseProfile::LastTimePlayFab(), DateTime());
    UseProfile::SetLastTimePlayFab({2024, 12, 25, 0, 30});
    // The first read yields a moment 24 hours before now and stores it. The clock then moves on an
    // hour before the restart, so a recomputed value would differ from firstOpen.
    const DateTime firstOpen = UseProfile::FirstTimeOpenGame();
    EXPECT_EQ(firstOpen, DateTime::Now() - 24h);
    EXPECT_FALSE(Logged("account-77"));

    m_Now += 1h;
    Boot();
    EXPECT_EQ(UseProfile::RetentionD(), -4);
    EXPECT_EQ(UseProfile::VersionData(), 1LL << 40);
    EXPECT_EQ(UseProfile::LastTimePlayFab(), DateTime(2024, 12, 25, 0, 30));
    EXPECT_EQ(UseProfile::FirstTimeOpenGame(), firstOpen);
}

TEST_F(ProfileTest, OnlyCoinTellsTheBusAndUnlimitedHealthIgnoresWrites) {
    ApplicationStart::RegisterSceneEvent();
    std::string heard;
    const Referable listener;
    UseProfile::evtCoinChange().Connect(&listener, [&] { heard += 'c'; });
    GameUtils::AddHandler(MakeMessageCallback<GameEvent::HomeMessages::GoldMessage>([&](auto&) { heard += 'm'; }));
    // Two writes of one coin each take the balance from 50 to 52, yet each listener is heard just
    // once, the coin event before the bus message.
    UseProfile::SetCoinSync(UseProfile::Coin() + 1);
    UseProfile::SetCoin(UseProfile::Coin() + 1);
    UseProfile::AddTimeEndUnlimitedHealth(60);
    // Unlimited health is running for 60 seconds at this point, so the write is dropped and the
    // count stays at 5.
    UseProfile::SetHealth(1);
    EXPECT_EQ(heard, "cm");
    EXPECT_EQ(UseProfile::Coin(), 52);
    EXPECT_EQ(UseProfile::Health(), 5);
}

TEST_F(ProfileTest, UnlimitedTimeAddsUpAndSparesTheCount) {
    for (const GiftType kind : {GiftType::AddTimeItem, GiftType::ReturnItem}) {
        UseProfile::AddTimeEndUnlimitedItem(kind, 60);
        // The second minute is added to the end of the first, not to the present, which gives the
        // two minutes expected below.
        UseProfile::AddTimeEndUnlimitedItem(kind, 60);
        EXPECT_EQ(UseProfile::GetTimeEndUnlimitedItem(kind), DateTime::Now() + 2min);
        UseProfile::UseItem(kind, true);
        UseProfile::AddItem(kind, -2);
    }
    EXPECT_EQ(UseProfile::GetNumItem(GiftType::AddTimeItem), 1);
    EXPECT_TRUE(UseProfile::IsUseItem(GiftType::AddTimeItem));
    // The default of -1 would show if no count had been written, so 0 is a stored value.
    EXPECT_EQ(PlayerPrefs_T::GetInt("num_item_ReturnItem", -1), 0) << "this kind is never unlimited";
    EXPECT_FALSE(UseProfile::IsUseItem(GiftType::ReturnItem));
}

TEST_F(ProfileTest, StarsOfEarlierRunsOutliveTheNextWrite) {
    Configs::Instance().SetLevelStar(1, 3);
    Boot();
    Configs::Instance().SetLevelStar(2, 1);
    // These writes come before any read in this run, so they must take the stored stars into
    // account by themselves. Level 1 keeps its better 3 over the new 2, and with the 1 of level 2
    // the sum is 4.
    Configs::Instance().SetLevelStar(1, 2);
    Boot();
    Configs::Instance().GetLevelStar();
    EXPECT_EQ(Configs::Instance().LevelStar(1), 3);
    EXPECT_EQ(Configs::Instance().GetCountStars(), 4);
}

TEST_F(ProfileTest, DailyRewardsReturnWithTheDayAndThePiggyBankOvershootsOnce) {
    Configs& configs = Configs::Instance();
    configs.SetSpin_LastTime();
    configs.SetDaily_FreeCoin();
    // The day is stored as the year times 10000 plus the day of the year: 10 February is day 31 +
    // 10 = 41.
    EXPECT_EQ(configs.GetDaily_FreeCoin(), 2025'0041);
    EXPECT_FALSE(configs.CheckDaily_FreeCoin());
    // Exactly 24 hours later the calendar day has changed, which is enough for the free coin. The
    // spin needs more than 24 hours and returns a second later.
    m_Now += 24h;
    EXPECT_TRUE(configs.CheckDaily_FreeCoin());
    EXPECT_FALSE(configs.CheckSpinAvaiable());
    m_Now += 1s;
    EXPECT_TRUE(configs.CheckSpinAvaiable());

    configs.SetPiggyBank(1996);
    configs.AddPiggyBank_Coin();
    configs.AddPiggyBank_Coin();
    // The first call adds 5 and passes the limit; from there on the second adds nothing.
    EXPECT_EQ(configs.GetPiggyBank(), 2001);
}

} // namespace
} // namespace tb
