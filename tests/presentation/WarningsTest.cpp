/*
 * Checks which warnings reach the player, how long they last, and how names follow the chosen
 * language. Warnings are raised through WarningSystem and then looked for in the screen text,
 * after a short wait for them to appear. Two clocks are at work: notices run on game time and stop
 * under a modal screen, while speech bubbles run out regardless.
 */
#include "platform/core/Time.h"
#include "platform/localization/Localization.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/localization/LocalizationManager.h"
#include "presentation/warnings/WarningCanvas.h"
#include "presentation/warnings/WarningScreen.h"
#include "presentation/warnings/WarningSystem.h"
#include "support/BusinessTest.h"
#include "world/catalogue/IDManager.h"
#include "world/interaction/PlayerInteraction.h"

namespace tb {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class Warnings : public BusinessTest {
protected:
    static WarningSystem& System() { return *WarningSystem::Instance(); }
};

TEST_F(Warnings, StoreNoticesHoldEachOtherBackButNotTheAnswersToThePlayer) {
    LaunchWith();
    Wait(31); // the gaps count from the launch
    System().RaiseCheckoutWarning();
    System().RaiseNoProfitWarning();
    System().RaiseNoMoneyWarning();
    System().RaiseInteractionWarning(InteractionWarningType::PRODUCT_PLACEMENT_DISPLAY_TYPE, {"FRIDGE"});
    System().RaiseInteractionWarning(InteractionWarningType::FULL_BOX);
    Wait(0.5f);
    // The checkout notice came first and holds the no-profit one back, while the money and
    // placement messages answer the player and show at once. The argument "FRIDGE" appears as the
    // localized "Fridge".
    EXPECT_THAT(ScreenText(), AllOf(HasSubstr("is waiting"), Not(HasSubstr("no profit")), HasSubstr("enough money"),
                                    HasSubstr("<sprite=0> This product needs another display: Fridge")));

    Wait(5);
    System().RaiseCheckoutWarning();
    System().RaiseNoProfitWarning();
    System().RaiseInteractionWarning(InteractionWarningType::FULL_BOX);
    Wait(0.5f);
    // After some five seconds the no-profit notice may show, but a repeat of the checkout notice
    // is still held back. That refused repeat must not block the notice raised right after it.
    EXPECT_THAT(ScreenText(), AllOf(Not(HasSubstr("is waiting")), HasSubstr("no profit"), HasSubstr("box is full")));
}

TEST_F(Warnings, ABubbleGoesAfterItsLifetimeEvenUnderAModalScreenWhileANoticeWaits) {
    LaunchWith();
    Wait(31); // the gaps count from the launch
    System().RaiseNoMoneyWarning();
    const Ref<CanvasGroup> notice = Scenes::FindFirst<WarningCanvas>()->m_NoMoneyNotification;
    Object& speaker = Object::Create("Speaker");
    System().SpawnCustomerSpeech(CustomerSpeechType::EXPENSIVE, speaker, {"Tea"});
    EXPECT_EQ(speaker.Children().size(), 1u);

    auto& screen = Object::Create("Screen").Add<WarningScreen>();
    // Lets the notice fade in before the modal screen stops time, so that it can be found frozen
    // at full alpha.
    Wait(0.5f);
    screen.SetShow(true);
    // Game time stands still here, so the bubble can only go if its lifetime is counted in
    // unscaled time.
    Wait(System().m_CustomerSpeechLifetime + 0.1f);
    EXPECT_TRUE(speaker.Children().empty());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(PlayerInteraction::Instance()->Pause());
    EXPECT_TRUE(notice->Owner().ActiveSelf());
    EXPECT_EQ(notice->Alpha(), 1);

    screen.SetShow(false);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(PlayerInteraction::Instance()->Pause());
    // With time running again, the notice finishes the rest of its stay and is switched off.
    Wait(3);
    EXPECT_FALSE(notice->Owner().ActiveSelf());
}

TEST_F(Warnings, NamesFollowTheLanguageAndAMissingEntryIsLogged) {
    LaunchWith();
    LocalizationManager& names = *LocalizationManager::Instance();
    const int id = IDManager::Instance()->Sections()[0]->ID;
    const std::string english = names.LocalizedSectionName(id);
    Localization::SelectLocale("es");
    // Asks only for a different, non-empty name, so the test does not depend on the wording of the
    // translation.
    EXPECT_THAT(names.LocalizedSectionName(id), AllOf(Not(english), Not("")));
    EXPECT_THAT(ScreenText(), HasSubstr("Día 1"));
    // An unknown product ID gives an empty name.
    EXPECT_EQ(names.LocalizedProductName(-7), "");

    // Clearing the table forces a failed lookup, which must give null and a log line that names
    // the speech type.
    names.m_CustomerSpeeches.clear();
    EXPECT_EQ(names.LocalizedEntry(CustomerSpeechType::FULL_RACKS), nullptr);
    EXPECT_TRUE(Logged("Speech type \"FULL_RACKS\" doesn't have speechKey matching."));
}

} // namespace
} // namespace tb
