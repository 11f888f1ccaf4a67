/*
 * Plays through the parts of the game that depend on outside services: consent form, banner,
 * interstitials, rewarded videos, app-open ad, event log and remote settings. One fixture runs on
 * each device and covers the demo settings and the defaults, sharing helpers that press the real
 * buttons and wait out the ads. A second one points the game at a loopback server that stalls or
 * answers nonsense. In both, the settings must be in place before the game starts, because the
 * launch itself is part of what is tested.
 */
#include "customers/checkout/Checkout.h"
#include "platform/ui/UiSystem.h"
#include "platform/web/WebSystem.h"
#include "playtest/CounterClerk.h"
#include "playtest/Hands.h"
#include "support/BusinessTest.h"
#include "support/LoopbackServer.h"
#include "support/WithServices.h"

namespace tb {
namespace {

using namespace std::chrono_literals;

class LiveServicesTest : public WithServices<DeviceBusinessTest> {
protected:
    static bool ShowsAd() { return bool(Scenes::Find("Ad")); }

    void SitAtComputer() {
        Hands(Tool()).Face(Playtest::Find("Computer"));
        Hands(Tool()).Act("Use");
        Wait(1.5f);
    }

    // Starts a rewarded video and collects the reward. Collect is pressed only after 5.3 seconds,
    // and one more second lets the ad go away before the caller checks the money.
    void Watch(const std::string& button) {
        Do("press " + button);
        Wait(5.3f);
        Do("press Ad/Cover/Collect");
        Wait(1);
    }

    // Call this directly after the press that triggers the ad: it first expects the announcement
    // without the ad, then the ad within a second. Escape must not pause the game behind it, hence
    // the check that time still runs at 1.
    void SitThroughInterstitial() {
        EXPECT_FALSE(ShowsAd());
        EXPECT_THAT(ScreenText(), testing::HasSubstr("Ad break"));
        ASSERT_TRUE(Reaches(ShowsAd, 1));
        Do("key Escape");
        EXPECT_EQ(Time::Scale(), 1);
        Do("press Ad/Cover/Close");
        Wait(1.5f);
    }
};

TEST_P(LiveServicesTest, TheDemoSettingsShowEveryStepOnce) {
    m_Options.services = Game::DefaultAssets() / "services/demo.json";
    WriteSave(Fixture("stocked_store.json"));
    Boot();
    Do(std::string("device ") + GetParam());
    ASSERT_TRUE(Reaches([] { return bool(Scenes::Find("Consent")); }));
    Do("press Consent/Modal/Card/Buttons/Accept");
    Wait(1);
    Launch(); // would not reach the store if the form came again
    Wait(6);

    // A control's rect is read as position and size, so entry 1 plus entry 3 is its lower edge.
    // Apart from the banner's own controls, each must end above the strip, with 1 unit allowed for
    // rounding.
    const float bannerTop = UiRect::Of(Playtest::Find("Banner/Strip")).ScreenRect()->min.y;
    for (const Json& control : Json(Do("ui")["controls"])) {
        const float bottom = control["rect"][1].get<float>() + control["rect"][3].get<float>();
        EXPECT_TRUE(control["path"].get<std::string>().starts_with("Banner") || bottom <= bannerTop + 1) << control;
    }

    SitAtComputer();
    Do("press Game Screen/Buttons/Leave Computer");
    SitThroughInterstitial();
    // The ad comes on top of leaving, not instead of it: the player must be away from the computer
    // afterwards.
    EXPECT_FALSE(Hands::Shows("Leave Computer"));

    Wait(5);
    CounterClerk(Tool(), Scenes::FindFirst<Checkout>()).StepUp();
    Do("press Game Screen/Buttons/Leave Checkout");
    SitThroughInterstitial();
    EXPECT_FALSE(Hands::Shows("Leave Checkout"));

    // Moves the wall clock on by 31 seconds without playing them, so that restoring the window
    // counts as a return after a long absence.
    AdvanceWallClock(31s);
    RestoreWindow();
    EXPECT_THAT(ScreenText(), testing::HasSubstr("App-open ad"));
    Do("press Ad/Cover/Close");
    Step(2);
    Do("quit");

    Names shown = TakeEventNames();
    // Drops the events this test does not follow; the order of those left is still checked.
    std::erase_if(shown, [](const std::string& name) {
        return name != "ad_inter_show" && name != "close_box" && !name.starts_with("stay") && name != "user_property";
    });
    EXPECT_THAT(shown, testing::ElementsAre("ad_inter_show", "stay_on_quit_popup_campain", "ad_inter_show", "close_box",
                                            "user_property", "user_property", "user_property"));
}

TEST_P(LiveServicesTest, ByDefaultBothRewardedVideosPayOnceAndNothingElseShows) {
    LaunchWith(R"({"Progression": {"DailyStatisticsData": {"CheckoutIncome": 100}}})");
    SitAtComputer();
    Do("press Computer Screen/Desktop/Taskbar/Bank");
    Wait(0.5f);
    Watch("Computer Screen/Desktop/Windows/Bank/Title Bar/Tools/Reward");
    EXPECT_EQ(Wallet().Money(), 60);
    Do("press Game Screen/Buttons/Leave Computer");
    Wait(1.5f);
    // Leaving the computer brought an interstitial under the demo settings; here it must bring
    // nothing.
    EXPECT_FALSE(ShowsAd() || Scenes::Find("Banner"));

    Do("key Y");
    Wait(1);
    Watch("Report/Modal/Card/Footer/Solvent/Free Tax");
    EXPECT_EQ(State()["Progression"]["CurrentDay"], 2);
    // Still 60: the new day has begun and the bank's reward was not paid a second time.
    EXPECT_EQ(Wallet().Money(), 60);
    DismissScreens(); // the second morning explains the bills
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Time::IsSuspended());
}

INSTANTIATE_ON_EACH_DEVICE(LiveServicesTest);

using UnreliableServerTest = WithServices<PlayTest>;

TEST_F(UnreliableServerTest, NeverHoldsUpTheLaunchOrTheQuit) {
    LoopbackServer server;
    server.Stall("/slow");
    server.Stall("/appopen");
    server.Serve("/garbage", "\x01\xff<html>");
    const std::string dead = "http://127.0.0.1:1/config"; // a port that no other test's server can be given
    // Three ways for the settings to fail: an answer that never comes, one that cannot be parsed,
    // and a refused connection.
    for (const std::string& address : {server.Url("/slow"), server.Url("/garbage"), dead}) {
        UseSettings({{"hosts", {{"remoteConfig", address}, {"attribution", server.Url()}}}});
        Launch(); // fails unless it reaches the store
    }

    // This request has no time-out: a frame or a quit that waited for it would never end.
    server.Stall("/never");
    const Task<WebResponse> request = WebSystem::Instance().Get({.url = server.Url("/never"), .timeout = 0});
    // Waits until the server has seen the request, so that the frames and the Kill below really
    // run with it pending.
    ASSERT_TRUE(PumpUntil([this] { Step(); }, [&] { return std::ranges::count(server.Requests(), "/never") > 0; }));
    Step(30);
    EXPECT_FALSE(request.IsDone());
    Kill();
}

} // namespace
} // namespace tb
