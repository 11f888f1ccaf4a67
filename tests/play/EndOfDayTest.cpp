/*
 * Ends shop days in a launched game and checks what the day's report, the tax, the bankruptcy
 * screen and the next day leave behind. A test usually launches from a small JSON save, ends the
 * day by key, presses a footer button of the report and then compares the live clock and wallet,
 * the screen text or the saved state. The report holds time at scale 0 until it is left, so a
 * scale of 0 or 1 tells whether it is still up.
 */
#include "management/day/NextDayInteraction.h"
#include "management/report/Bankruptcy.h"
#include "management/store/StoreStatus.h"
#include "platform/core/Time.h"
#include "platform/drawing/Camera.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "playtest/Hands.h"
#include "presentation/effects/MoneyEffect.h"
#include "support/BusinessTest.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/player/FirstPersonController.h"
#include "world/player/PlayerController.h"

namespace tb {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

class ShopDay : public DeviceBusinessTest {
protected:
    // The second of waiting lets the report come up, since callers read its text or press its
    // buttons straight afterwards.
    void EndDay() {
        Do("key Y");
        Wait(1);
    }
    // The path starts with the footer's branch, Solvent or Bankrupt, so a press also proves which
    // of the two outcomes the report has chosen.
    void PressInReport(const std::string& path) { Do("press Report/Modal/Card/Footer/" + path); }
    static bool IsShown(std::string_view path) { return Playtest::Find(path).ActiveInHierarchy(); }
};

TEST_P(ShopDay, TheSignOpensTheStoreAndAQuickSecondPressLeavesOneWholeFace) {
    LaunchWith();
    Hands(Tool()).Face(Playtest::Find("Store Sign"));
    Do("press Store Sign");
    Wait(1);
    EXPECT_GT(Clock().CurrentTime(), 0);
    EXPECT_TRUE(IsShown("Store Sign/Street/Open") && IsShown("Store Sign/Inside/Open"));

    Hands(Tool()).Act("Use");
    EXPECT_FALSE(StoreStatus::Instance()->IsOpen());
    Wait(0.3f);
    // This press follows 0.3 s after the last one, not a full second. The sign must still come to
    // rest on Open at scale 1, with no Closed face left beside it.
    Hands(Tool()).Act("Use");
    Wait(1);
    EXPECT_TRUE(IsShown("Store Sign/Street/Open"));
    EXPECT_FALSE(IsShown("Store Sign/Street/Closed"));
    EXPECT_EQ(Playtest::Find("Store Sign/Street/Open").LocalScale(), Vec3(1));
}

TEST_P(ShopDay, ThePromptFinishesTheDay) {
    LaunchWith();
    // Switching the interaction on by hand brings up the prompt without playing through the hours
    // of a day.
    Clock().m_NextDayInteraction->SetEnabled(true);
    Do(IsTouch() ? "press HUD/Finish Day" : "key N");
    EXPECT_TRUE(Clock().IsDayFinished());
    EXPECT_FALSE(IsShown("HUD/Finish Day"));
}

TEST_P(ShopDay, TheReportIsModalAndLeavingItPaysTheTax) {
    LaunchWith(R"({"Progression": {"Money": 400, "CurrentDay": 3, "DailyStatisticsData":
                   {"CheckoutIncome": 250, "SupplyCosts": -60, "UpgradeCosts": -20, "RentCosts": -30}}})");
    Hands(Tool()).Face(Playtest::Find("Store Sign"));
    EndDay();
    // Profit is 250 - 60 - 20 = 170, without the 30 of rent. Tax is 10 % of the income, not of the
    // profit, so 25, and the balance is 400 - 25 = 375. The patterns stop at the decimal point and
    // accept whichever colour the amount has.
    EXPECT_THAT(ScreenText(), AllOf(ContainsRegex("Profit\n<color=#[0-9A-F]{6}>\\+\\$170\\."),
                                    ContainsRegex("Tax \\(10%\\)\n<color=#[0-9A-F]{6}>-\\$25\\."),
                                    ContainsRegex("Balance\n<color=#[0-9A-F]{6}>\\+\\$375\\.")));
    Do("key Escape");
    Do("key Escape");
    // Try is used because this press has to fail: after two Escapes the report must still be in
    // the way of the sign the player faces.
    EXPECT_FALSE(Try("press Store Sign")["ok"]);
    EXPECT_EQ(Time::Scale(), 0);

    PressInReport("Solvent/Next Day");
    EXPECT_EQ(Wallet().Money(), 375);
    EXPECT_EQ(Clock().CurrentDay(), 4);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(StoreStatus::Instance()->IsOpen());
}

TEST_P(ShopDay, ADayThatEndsAtTheCounterLeavesThePlayerAbleToWalkAway) {
    LaunchWith(R"({"Progression": {"CurrentDay": 3}})");
    Hands hands(Tool());
    hands.Face(Playtest::Find("Checkouts/Checkout[0]"));
    hands.Act("Use");
    Wait(1);
    EndDay();
    // Two things hold the player now, the counter and the report. Leaving the report has to
    // release both, or the next day would begin with a player who cannot walk.
    EXPECT_FALSE(PlayerController::Instance()->Enabled());
    PressInReport("Solvent/Next Day");
    Wait(1);
    EXPECT_FALSE(PlayerInteraction::Instance()->InInteraction());
    EXPECT_TRUE(FirstPersonController::Instance()->MovementInteraction());
}

TEST_P(ShopDay, DebtEndsTheGameButARoundingErrorOrARefundDoesNot) {
    // The debt is far below a cent, so the report must still offer the Solvent footer. The
    // negative income stands for a refund.
    LaunchWith(
        R"({"Progression": {"Money": -0.000002, "CurrentDay": 3, "DailyStatisticsData": {"CheckoutIncome": -8}}})");
    EndDay();
    PressInReport("Solvent/Next Day");
    // A tenth of -8 is -0.8, and charging that as tax would lift the money above 0. Staying at or
    // below 0 shows that no tax is paid out to the player.
    EXPECT_LE(Wallet().Money(), 0);

    const Json settings = Json::parse(R"({"QualitySetting": 0, "ResolutionSetting": -1, "LanguageSetting": 0,
        "FullScreen": false, "MouseSensitivity": 0.25, "InvertYAxis": true, "InvertXAxis": true, "FOV": 80})");
    // Both ways out of a bankruptcy must end in the same new game: pressing the button, or
    // quitting while the report is up and launching again.
    for (bool quits : {false, true}) {
        LaunchWith(Json{
            {"Progression", {{"Money", -0.01}, {"CurrentDay", 7}, {"IsStoreOpen", true}}},
            {"Quality",
             settings}}.dump());
        EndDay();
        // One cent of debt is enough. The two phrases belong to what a solvent store is offered
        // and must not appear here.
        EXPECT_THAT(ScreenText(), AllOf(HasSubstr("Bankrupt!"), Not(HasSubstr("no tax")), Not(HasSubstr("next day"))));
        if (quits)
            Relaunch();
        else
            PressInReport("Bankrupt/New Game");
        Step(5);
        DismissScreens();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(Clock().IsDayFinished());
        EXPECT_EQ(Clock().CurrentDay(), 1);
        EXPECT_EQ(Clock().CurrentTime(), 0);
        EXPECT_EQ(Wallet().Money(), 50);
        EXPECT_EQ(State()["Onboarding"]["Step"], 0);
        EXPECT_EQ(State()["Quality"], settings) << "the settings are the player's, not the store's";
        EXPECT_EQ(Camera::Main().fieldOfView, 80);
    }
}

TEST_P(ShopDay, NothingOfABankruptStoreReachesTheNewGame) {
    // Gathers what a store owns so that two games can be compared in one go. Furniture and boxes
    // enter as counts, the rest with its full content.
    const auto possessions = [this] {
        const Json state = State();
        const Json& store = state["Progression"];
        const Json pieces = {store["DisplayDatas"].size(), store["RackDatas"].size(), store["CheckoutDatas"].size(),
                             store["FurnitureDatas"].size()};
        return Json{state["Expenses"],          state["Employees"],         state["Storage"],
                    state["Onboarding"],        store["UnlockedLicenses"],  store["LoanDatas"],
                    store["CurrentStoreLevel"], store["StoreUpgradeLevel"], pieces,
                    store["BoxDatas"].size(),   store["CartData"],          store["DailyStatisticsData"]};
    };
    // A launch without a save gives the yardstick for the new game that follows the bankruptcy.
    Launch();
    const Json fresh = possessions();

    Json save = Fixture("full_store.json");
    save["Progression"]["Money"] = -500;
    WriteSave(save);
    Launch();
    EndDay();
    Do("key Space");
    Relaunch();
    EXPECT_EQ(possessions(), fresh);
}

TEST_P(ShopDay, WithoutAWatchedVideoTheReportStaysAndTheTaxIsDue) {
    LaunchWith(R"({"Progression": {"Money": 400, "CurrentDay": 3, "DailyStatisticsData": {"CheckoutIncome": 250}}})");
    EndDay();
    PressInReport("Solvent/Free Tax");
    Wait(1);
    Do("press Ad/Cover/Close");
    Wait(1);
    // Closing the video early earns nothing: time still stands, so the report is still up and its
    // button can be pressed again.
    EXPECT_EQ(Time::Scale(), 0);

    Services::Settings().reachable = false;
    PressInReport("Solvent/Free Tax");
    EXPECT_THAT(ScreenText(), HasSubstr("No video at the moment!"));
    Object& notice = Scenes::FindFirst<MoneyEffect>()->Owner();
    Object& button = Playtest::Find("Report/Modal/Card/Footer/Solvent/Free Tax");
    // The notice has to sit on the pressed button, within 2 units of its centre, and on a canvas
    // sorted above the report's, or the report would cover it.
    EXPECT_LT(glm::distance(UiRect::Of(notice).ScreenRect()->Center(), UiRect::Of(button).ScreenRect()->Center()), 2);
    EXPECT_GT(notice.GetInParents<Canvas>()->SortingOrder(), button.GetInParents<Canvas>()->SortingOrder());

    PressInReport("Solvent/Next Day");
    // Neither attempt waived the tax: 400 - 10 % of 250 = 375.
    EXPECT_EQ(Wallet().Money(), 375);
}

TEST_P(ShopDay, AWaiverThatComesAfterItsReportWasLeftChangesNothing) {
    LaunchWith(R"({"Progression": {"Money": 400, "CurrentDay": 3}})");
    EndDay();
    PressInReport("Solvent/Free Tax");
    // The report is left by a direct call while the video is still running. Finishing the new day
    // at once puts a second report up, which the late waiver could be mistaken for.
    Report().StartNextDay();
    Clock().FinishTheDay();
    Wait(5.3f);
    Do("press Ad/Cover/Collect");
    Wait(1);
    // The day went from 3 to 4 once, and day 4 is still finished and waiting, so the collected
    // reward did not move the second report on.
    EXPECT_TRUE(Clock().IsDayFinished());
    EXPECT_EQ(State()["Progression"]["CurrentDay"], 4);
}

TEST_P(ShopDay, TheBankruptcyMenuLeadsToANewGameOrToTheMainMenu) {
    for (const auto& [button, scene] : {std::pair{"New Game", "Main Scene"}, {"Main Menu", "Main Menu"}}) {
        LaunchWith(R"({"Progression": {"Money": -1, "CurrentDay": 7}})");
        EndDay();
        const Ref<BankruptcyCanvas> menu = Scenes::FindFirst<BankruptcyCanvas>();
        // The menu is opened directly, and the wait gives it time to appear before one of its
        // buttons is pressed.
        menu->SetOpenBankruptcyMenu(true);
        Wait(0.6f);
        Do(std::string("press Report/Bankruptcy/Card/Buttons/") + button);
        EXPECT_EQ(Do("step 2")["scene"], scene);
        // The reference turns false once its object is gone. For New Game this shows that the
        // scene was loaded afresh, although its name is the same.
        EXPECT_FALSE(menu);
    }
}

INSTANTIATE_ON_EACH_DEVICE(ShopDay);

} // namespace
} // namespace tb
