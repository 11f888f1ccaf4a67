/*
 * Exercises the sounds, typed amounts, money indicators and flying icons that answer the player,
 * and checks them by the names of played sounds, the shown text and the state of the objects. Each
 * test launches its own game before it touches the singletons. Timing matters in the later ones:
 * the money indicator stands still at time scale 0, and reused objects must show nothing of their
 * last use.
 */
#include "content/sounds/Sounds.h"
#include "content/ui/Kit.h"
#include "foundation/startup/GameController.h"
#include "management/money/MoneyInputRestrictor.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "presentation/audio/SFXInstance.h"
#include "presentation/audio/SFXManager.h"
#include "presentation/audio/Variable.h"
#include "presentation/effects/MoneyEffectController.h"
#include "presentation/hud/InGameTextIndicator.h"
#include "services/framework/GiftType.h"
#include "support/BusinessTest.h"

namespace tb {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Feedback : public BusinessTest {
protected:
    static MoneyEffectController& Effects() { return *GameController::Instance()->moneyEffectController; }
};

TEST_F(Feedback, TheSoundSwitchSilencesAllButACashiersCounter) {
    LaunchWith();
    std::vector<std::string> heard;
    // Records names in the order they play, so the final check proves both what was heard and that
    // the coin and checkout sounds were not.
    AudioSystem::Instance().onPlayed.Connect(&m_Listener, [&](const std::string& name) { heard.push_back(name); });
    // Played before the switch goes off, or its own click would be silenced too.
    SFXManager::Instance()->PlaySwitchSFX(false);
    Variable::SetIsOnMusic(false);
    SFXManager::Instance()->PlayCoinSFX();
    SFXManager::Instance()->PlayCheckoutSFX();
    AddCounterSounds(Object::Create("Counter")).PlayScanningProductSFX();
    EXPECT_THAT(heard, ElementsAre("Switch Off", "Scan"));
}

TEST_F(Feedback, ATypedAmountIsRewrittenAsMoney) {
    LaunchWith();
    const auto field = Kit::InputField(Kit::Screen("Form", SortingOrder::kPopups), "Amount");
    field.Add<MoneyInputRestrictor>();
    field->Focus();
    Do("type 12,5");
    Do("key Return");
    // The comma counts as a decimal separator: "12,5" becomes 12 dollars and 50 cents, with the
    // cents wrapped in a size tag.
    EXPECT_THAT(field->Value(), testing::MatchesRegex(R"(\$12\.<size=[0-9.]+>50)"));
}

TEST_F(Feedback, AMoneyChangeRisesOnGameTimeAndItsTextIsReusedFresh) {
    using enum MoneyManager::TransitionType;
    LaunchWith();
    Wallet().MoneyTransition(-3, SUPPLY_COSTS);
    const Ref<InGameTextIndicator> loss = Scenes::FindFirst<InGameTextIndicator>();
    ASSERT_TRUE(loss);
    EXPECT_THAT(loss->Text()->Value(), testing::StartsWith("-$3."));
    EXPECT_EQ(loss->Text()->Color(), loss->m_FailColor);

    Time::SetScale(0);
    Wait(1);
    // A second at time scale 0 must neither fade nor move the plate.
    EXPECT_EQ(std::pair(loss->m_Plate->Alpha(), loss->m_Plate->Owner().LocalPosition()), std::pair(1.0f, Vec3()));
    Time::SetScale(1);
    // After 0.7 s of running time the plate is fading and has moved down by more than 10 units; at
    // 1.5 s in all it is switched off.
    Wait(0.7f);
    EXPECT_LT(loss->m_Plate->Alpha(), 1);
    EXPECT_LT(loss->m_Plate->Owner().LocalPosition().y, -10);
    Wait(0.8f);
    EXPECT_FALSE(loss->Owner().ActiveInHierarchy());

    Wallet().MoneyTransition(12.5f, CHECKOUT_INCOME);
    const Ref<InGameTextIndicator> gain = Scenes::FindFirst<InGameTextIndicator>();
    // The same object comes back, so its colour, alpha and position must have been reset from
    // where the loss left them.
    EXPECT_EQ(gain, loss);
    EXPECT_THAT(gain->Text()->Value(), testing::StartsWith("+$12."));
    EXPECT_EQ(gain->Text()->Color(), gain->m_SuccessColor);
    EXPECT_EQ(std::pair(gain->m_Plate->Alpha(), gain->m_Plate->Owner().LocalPosition()), std::pair(1.0f, Vec3()));
}

TEST_F(Feedback, FlyUpsRunWhilePausedAndAreReused) {
    LaunchWith();
    Do("key Y");
    // Held by reference so that the size read at the end includes whatever the spawns add: three
    // fly-ups, but two objects, since "Third" reuses one.
    const auto& made = Effects().parentPool->Children();
    Effects().SpawnEffectText_FlyUp({400, 400}, "First", kWhite, true);
    Effects().SpawnEffect_FlyUp({0, 1, 5}, GiftType::Coin, 0, kWhite, true);
    Step();
    // The line break pins the amount to exactly "+0", and shows that a zero amount is still
    // displayed.
    EXPECT_THAT(ScreenText(), AllOf(HasSubstr("First"), HasSubstr("+0\n")));
    Wait(1.5f);
    Effects().SpawnEffectText_FlyUp({400, 400}, "Third", kWhite, true);
    EXPECT_THAT(ScreenText(), AllOf(HasSubstr("Third"), Not(HasSubstr("First")), Not(HasSubstr("+0\n"))));
    EXPECT_EQ(made.size(), 2u);
}

TEST_F(Feedback, ABurstRunsItsActionForEachIconOrForOne) {
    LaunchWith();
    const Vec3 from{-1, 1, 5};
    const Vec3 to{0, 2, 5};
    // The actions capture these counters by reference, so the bursts have to end inside the test,
    // which is what the two-second wait allows for.
    int each = 0, first = 0, last = 0;
    Effects().SpawnEffect_GoDestination(from, GiftType::Coin, [&] { ++each; }, to);
    Effects().SpawnEffect_GoDestination2(from, GiftType::Coin, [&] { ++first; }, to, 5);
    Effects().SpawnEffect_GoDestinationScale(from, GiftType::Coin, [&] { ++last; }, to, 5, {1.5f, 0.5f, 0.4f, 50});
    Wait(2);
    // The first kind of burst runs its action once per icon and may give 7, 8 or 9 calls; the
    // other two run theirs once for the whole burst.
    EXPECT_NEAR(each, 8, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(last, 1);
}

} // namespace
} // namespace tb
