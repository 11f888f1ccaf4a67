/*
 * Drives the pause menu, settings, touch panel and main menu by key or button, and checks the
 * effect on time, camera, language, quality and saved state. Start writes a stocked save with the
 * wanted settings and launches it; the small helpers then press buttons by their paths. A later
 * Launch without a new save reads back what the game itself wrote, which is how the tests tell a
 * kept setting from one that was merely applied. Turn measures how far the view swings, so
 * sensitivity and inversion are judged by their result.
 */
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/drawing/Camera.h"
#include "platform/drawing/Quality.h"
#include "platform/localization/Localization.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Text.h"
#include "playtest/Hands.h"
#include "support/PlayTest.h"
#include "world/player/FirstPersonController.h"

namespace tb {
namespace {

class MenusTest : public DevicePlayTest {
protected:
    // The settings replace the fixture's whole Quality block, so with no argument the game falls
    // back on its own defaults. The remaining records come from the fixture, including the 1000 in
    // money that later checks rely on.
    void Start(const Json& settings = Json::object()) {
        Json save = Fixture("stocked_store.json");
        save["Quality"] = settings;
        WriteSave(save);
        Launch();
    }

    void Pause() { Do(IsTouch() ? "press Menu Buttons/Column/Pause" : "key Escape"); }
    void Choose(const std::string& button) { Do("press Pause/Menu/Card/" + button); }
    void Set(const std::string& line) { Do("press Settings/Menu/Card/Lines/" + line); }
    // The first press opens the list and the second takes the option, counted from 0.
    void Pick(const std::string& line, int option) {
        Set(line + "/Dropdown");
        Set(fmt::format("{}/Dropdown/Popup/Panel/List/Content/Option[{}]", line, option));
    }
    // Waits long enough for the change of scene. It does not check the arrival, because a failed
    // save keeps the player in the store and one test depends on that.
    void GoToMainMenu() {
        Pause();
        Choose("Main Menu");
        Wait(1.2f);
    }
    /// Puts a file where the folder of saves was.
    void BreakSaving() {
        // With a plain file in the folder's place nothing can be written below it. The real saves
        // are moved aside, not deleted.
        std::filesystem::rename(DataFolder() / "saves", DataFolder() / "kept");
        WriteFile(DataFolder() / "saves", "");
    }
    static bool Shows(std::string_view path) { return Playtest::Find(path).ActiveInHierarchy(); }

    /// How many degrees the view turns, right and up, when the mouse or a finger moves right and up.
    Vec2 Turn() {
        // Both kinds of input travel 30 to the right and 30 up; screen y grows downwards, so up is
        // 400 to 370, or -30 for the mouse.
        const Vec3 before = ToEuler(Camera::Main().rotation);
        const std::vector<std::string> swipe{"touch 0 down 700 400", "touch 0 move 730 370", "touch 0 up 730 370"};
        for (const std::string& command : IsTouch() ? swipe : std::vector<std::string>{"mouse 30 -30"})
            Do(command);
        const Vec3 after = ToEuler(Camera::Main().rotation);
        // Looking up lowers the pitch, so its difference is taken the other way round to make up
        // positive.
        return {DeltaAngle(before.y, after.y), DeltaAngle(after.x, before.x)};
    }
};

TEST_P(MenusTest, CancelClosesTheSettingsBeforeItResumes) {
    Start();
    Pause();
    Choose("Settings");
    Do("key Escape");
    EXPECT_FALSE(Shows("Settings/Menu"));
    EXPECT_TRUE(Shows("Pause/Menu"));
    // Closing the settings only goes back one level, and the game stays paused until the second
    // Escape.
    EXPECT_EQ(Time::Scale(), 0);
    Do("key Escape");
    EXPECT_FALSE(Shows("Pause/Menu"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Input::IsPointerCaptured());
}

TEST_P(MenusTest, TheCancelThatLeavesAModeDoesNotAlsoPause) {
    Start();
    Hands hands(Tool());
    hands.Face(Playtest::Find("Computer"));
    hands.Act("Use");
    Wait(1);
    EXPECT_FALSE(Shows("Menu Buttons/Column/Pause"));
    Do("key Escape");
    // The same Escape that ends the use of the computer must not reach the pause menu as well.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Shows("Pause/Menu"));
}

TEST_P(MenusTest, EverySettingActsAndSurvivesARelaunch) {
    Start();
    // Measured before any setting changes, as the yardstick for the ratio after the relaunch.
    const Vec2 usual = Turn();
    EXPECT_GT(std::min(usual.x, usual.y), 0);
    Pause();
    Choose("Settings");
    Pick("Language", 1);
    Pick("Quality", 2);
    for (const char* line :
         {"Field Of View/Slider", "Sensitivity/Slider", "Invert X/Toggle", "Invert Y/Toggle", "Full Screen/Toggle"})
        Set(line);
    // The caption is already Spanish: a picked language applies at once, before Save is pressed.
    EXPECT_EQ(Playtest::Find("Settings/Menu/Card/Lines/Quality/Dropdown/Caption").Get<Text>()->Value(), "Altos");
    EXPECT_NEAR(Camera::Main().fieldOfView, 67.5f, 0.01f);
    Do("press Settings/Menu/Card/Buttons/Save");

    Launch();
    EXPECT_EQ(Playtest::Find("Settings/Menu/Card/Lines/Language/Dropdown/Caption").Get<Text>()->Value(), "Español");
    EXPECT_EQ(Localization::SelectedLocale().code, "es");
    EXPECT_EQ(CurrentQuality(), Quality::High);
    // The slider gave 67.5, but the saved value comes back without its fraction.
    EXPECT_EQ(Camera::Main().fieldOfView, 67);
    EXPECT_FALSE(Application::Current().fullScreen);
    // The menu's sensitivity and inversion are the mouse's; a finger keeps its own.
    const Vec2 ratio = Turn() / usual;
    // For the mouse, both axes are inverted, hence the minus sign, and the slider's new
    // sensitivity turns the view 1.55 times as far.
    const float expected = IsTouch() ? 1 : -1.55f;
    EXPECT_NEAR(ratio.x, expected, 0.1f);
    EXPECT_NEAR(ratio.y, expected, 0.1f);
}

TEST_P(MenusTest, SavedSettingsOutOfRangeDoNoHarm) {
    // Language 40 ends up as English, quality -3 as Low and a field of view of 0 as 45. A
    // sensitivity of -2 must not reverse the mouse or stop it, so a move to the right still turns
    // right.
    Start({{"LanguageSetting", 40}, {"QualitySetting", -3}, {"FOV", 0}, {"MouseSensitivity", -2}});
    EXPECT_EQ(Localization::SelectedLocale().code, "en");
    EXPECT_EQ(CurrentQuality(), Quality::Low);
    EXPECT_EQ(Camera::Main().fieldOfView, 45);
    EXPECT_GT(Turn().x, 0);
}

TEST_P(MenusTest, TheKeyLegendSpeaksThePlayersLanguage) {
    if (IsTouch())
        GTEST_SKIP() << "the legend is for keyboard play";
    const auto legend = [] { return Playtest::Find("Game Screen/Aim/Key Legend/Text").Get<Text>()->Value(); };
    Start({{"LanguageSetting", 1}});
    EXPECT_EQ(legend(), "<sprite name=E> interactuar");
    Pause();
    Choose("Settings");
    Pick("Language", 0);
    // The legend follows the new language while the menu is still open, without Save or a
    // relaunch.
    EXPECT_EQ(legend(), "<sprite name=E> interaction");
}

TEST_P(MenusTest, TheTouchPanelStepsTheQualityAndSavesWhenItCloses) {
    Start();
    const Vec2 usual = Turn();
    Do("device touch");
    Do("press Menu Buttons/Column/Settings");
    Do("press Touch Settings/Panel/Card/Graphics/Selector/Right");
    // One step reached the highest level, so the second press has to be refused. Try reports that
    // in its answer, where Do is meant for commands that should succeed.
    EXPECT_FALSE(Try("press Touch Settings/Panel/Card/Graphics/Selector/Right")["ok"]);
    EXPECT_EQ(Playtest::Find("Touch Settings/Panel/Card/Graphics/Selector/Level").Get<Text>()->Value(), "Hight");
    Do("press Touch Settings/Panel/Card/Sensitivity/Slider");
    EXPECT_NEAR(FirstPersonController::Instance()->sensitivityAdjust, 0.55f, 0.01f);
    Do("press Touch Settings/Panel/Card/OK");
    EXPECT_FALSE(Shows("Touch Settings/Panel"));
    // The slider moved the factor from 0.5 to 0.55, and 0.55 / 0.5 = 1.1.
    if (IsTouch())
        EXPECT_NEAR((Turn() / usual).x, 1.1f, 0.01f) << "the panel's slider scales a finger's turn";

    Launch();
    EXPECT_EQ(CurrentQuality(), Quality::High);
    // Unlike the quality, the panel's sensitivity starts again at 0.5 after a relaunch.
    EXPECT_EQ(FirstPersonController::Instance()->sensitivityAdjust, 0.5f);
}

TEST_P(MenusTest, TheMainMenuContinuesOrAfterAskingStartsAnew) {
    Start();
    Pause();
    Choose("Main Menu");
    Wait(0.6f);
    // Both presses come 0.6 seconds after the first, while the game is already leaving. Neither
    // may resume play or stop the change of scene, so time stands at 0 until the main menu
    // appears.
    Choose("Main Menu");
    Choose("Continue");
    EXPECT_EQ(Time::Scale(), 0);
    Wait(0.5f);
    ASSERT_EQ(Scenes::CurrentName(), "Main Menu");
    EXPECT_EQ(Time::Scale(), 1);

    Do("press Main Menu/Card/New Game");
    Do("press Main Menu/Confirm/Card/Buttons/Cancel");
    Do("press Main Menu/Card/Continue");
    Step(2);
    // Cancelling the question left the save alone, so Continue finds the fixture's 1000 and not
    // the 50 of a new game.
    EXPECT_EQ(State()["Progression"]["Money"], 1000);

    GoToMainMenu();
    Do("press Main Menu/Card/New Game");
    Do("press Main Menu/Confirm/Card/Buttons/Start");
    Step(2);
    EXPECT_EQ(Scenes::CurrentName(), "Main Scene");
    EXPECT_EQ(State()["Progression"]["Money"], 50);
}

TEST_P(MenusTest, ANewGameKeepsThePlayersSettings) {
    const Json settings = {
        {"QualitySetting", 2},      {"ResolutionSetting", -1}, {"LanguageSetting", 1}, {"FullScreen", false},
        {"MouseSensitivity", 0.75}, {"InvertYAxis", true},     {"InvertXAxis", true},  {"FOV", 75}};
    Start(settings);
    GoToMainMenu();
    Do("press Main Menu/Card/New Game");
    Do("press Main Menu/Confirm/Card/Buttons/Start");
    Step(2);
    const Json state = State();
    // Compares the whole block, so a setting added to the records must be added to the list above
    // too.
    EXPECT_EQ(state["Quality"], settings);
    EXPECT_EQ(state["Progression"]["Money"], 50);
    EXPECT_EQ(state["Progression"]["CurrentDay"], 1);
    EXPECT_EQ(state["Onboarding"]["Step"], 0);

    // Starting again shows that the settings reached the disk along with the new game, not just
    // memory.
    Launch();
    EXPECT_EQ(Localization::SelectedLocale().code, "es");
    EXPECT_EQ(CurrentQuality(), Quality::High);
    EXPECT_EQ(Camera::Main().fieldOfView, 75);
}

TEST_P(MenusTest, AFailedSaveLeavesThePlayerWhereTheyAre) {
    Start();
    BreakSaving();
    GoToMainMenu();
    // Leaving is given up when the save fails. The pause menu is still open, so Continue can
    // resume the game.
    EXPECT_EQ(Scenes::CurrentName(), "Main Scene");
    Choose("Continue");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_P(MenusTest, ANewGameThatCannotBeSavedKeepsTheOldOne) {
    Start();
    GoToMainMenu();
    // Saving is broken only after the main menu is reached, since the way there needs a working
    // save.
    BreakSaving();
    Do("press Main Menu/Card/New Game");
    Do("press Main Menu/Confirm/Card/Buttons/Start");
    EXPECT_EQ(Scenes::CurrentName(), "Main Menu");
    // The old game is still the current one, with its 1000 untouched.
    EXPECT_EQ(State()["Progression"]["Money"], 1000);
}

INSTANTIATE_ON_EACH_DEVICE(MenusTest);

} // namespace
} // namespace tb
