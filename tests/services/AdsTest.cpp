/*
 * Runs the advertising code against scripted services and checks which ads appear, which callbacks
 * run and which events are logged. A test passes Start its changes to the settings: fills names
 * the kinds of ad on offer, and script delays or fails single service steps. Requests carry
 * callbacks made by Note, which write labels to m_Ran, so m_Ran shows both what ran and in what
 * order. TakeEvents empties the event record, so each reading covers what has happened since the
 * last.
 */
#include "content/services/LiveServices.h"
#include "content/services/NativeAds.h"
#include "content/ui/Kit.h"
#include "foundation/startup/GameController.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "services/ads/AdmobAds.h"
#include "services/ads/AppOpenAdManager.h"
#include "services/ads/native/NativeAdView.h"
#include "services/analytics/AnalyticsController.h"
#include "support/EngineTest.h"
#include "support/WithServices.h"

namespace tb {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// The game's root object alone, started offline so that it does not wait for consent, and then online.
class AdsTest : public WithServices<EngineTest> {
protected:
    // The changes are applied as a JSON merge patch: objects are joined member by member, but an
    // array such as segments replaces the default whole. The final TakeEvents and the cleared
    // m_Ran keep start-up events and earlier labels out of the test's own lists, also when a test
    // calls Start again.
    void Start(std::string_view changes) {
        Json settings = Json::parse(R"({"reachable": false, "segments": [{"adsData": {"config": {"interstitials":
            {"minimumLevel": 0, "minimumInterval": 2, "isShowInterOnCloseAllPopup": true}}}}]})");
        settings.merge_patch(Json::parse(changes));
        UseSettings(settings);
        Boot();
        RegisterServiceResources();
        Build([] { BuildLiveServices(Object::Create("GameController").Add<GameController>()); });
        Services::Settings().reachable = true;
        AnalyticsController::SetFirebaseInitialized(true);
        Step(5);
        TakeEvents();
        m_Ran.clear();
    }

    static AdmobAds& Ads() { return *GameController::Instance()->admobAds; }
    static bool Shows(std::string_view path) { return Scenes::Find(path) && Scenes::Find(path)->ActiveInHierarchy(); }
    static std::string BannerTitle() { return Playtest::Find("Banner/Strip/Ad/Title").Get<Text>()->Value(); }

    std::function<void()> Note(std::string what) {
        return [this, what] { m_Ran.push_back(what); };
    }
    void AskInterstitial() { Ads().ShowInterstitial(false, "close_box", Note("left")); }
    bool AskVideo() { return Ads().ShowVideoReward(Note("reward"), Note("none"), Note("close"), "spot"); }
    void CloseAd() {
        Do("press Ad/Cover/Close");
        Step(3);
    }

    Names m_Ran;
};

TEST_F(AdsTest, AnInterstitialWaitsForItsIntervalAndThenComesBehindItsNotice) {
    Start(R"({"fills": ["interstitial"]})");
    // A count of exactly 2 does not pass the minimum interval of 2, so the first request just runs
    // its callback; the step below carries the count past it.
    Ads().countdownAds = 2;
    AskInterstitial();
    EXPECT_THAT(m_Ran, ElementsAre("left"));

    Step();
    AskInterstitial();
    Wait(0.4f);
    EXPECT_TRUE(Shows("Ad Break"));
    EXPECT_FALSE(UiSystem::Instance().IsOver({640, 360}));
    EXPECT_FALSE(Shows("Ad"));
    Wait(0.2f);
    EXPECT_FALSE(Shows("Ad Break"));

    // While the ad is up game time stands still although the scale stays 1, so the scale does not
    // reveal this pause; a key pressed then is not held either.
    const double shownAt = Time::Now();
    Do("key W down");
    Wait(1);
    EXPECT_EQ(Time::Now(), shownAt);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Input::IsHeld(Key::W));
    EXPECT_EQ(m_Ran.size(), 1);

    Do("press Ad/Cover/Poster");
    CloseAd();
    EXPECT_THAT(m_Ran, ElementsAre("left", "left"));
    EXPECT_GT(Time::Now(), shownAt);
    EXPECT_THAT(TakeEventNames(), ElementsAre("ad_inter_show", "close_box", "ad_revenue", "ad_impression",
                                              "ad_revenue_sdk", "purchase", "ad_inter_click", "ad_inter_load"));
}

TEST_F(AdsTest, ARewardedVideoPaysOnceAndOnlyWhenWatchedToTheEnd) {
    Start(R"({"fills": ["rewarded"], "script": {"interstitialLoad": {"delay": 100}}})");
    Time::SetScale(0);
    ASSERT_TRUE(AskVideo());
    // Closing after 4 s is too early for the reward and after 5.2 s it is earned, both with the
    // time scale at zero.
    Wait(4);
    CloseAd();
    Services::Mediation().Rewarded().onReceivedReward.Raise({}); // too late
    EXPECT_THAT(m_Ran, ElementsAre("close"));

    TakeEvents();
    ASSERT_TRUE(AskVideo());
    Wait(5.2f);
    Do("press Ad/Cover/Collect");
    Step(3);
    EXPECT_THAT(m_Ran, ElementsAre("close", "reward", "close"));
    EXPECT_THAT(TakeEventNames(),
                ElementsAre("ads_reward_offer", "watch_video_game", "ads_reward_complete", "ads_reward_show",
                            "ad_revenue", "ad_impression", "ad_revenue_sdk", "purchase", "ads_reward_complete"));
}

TEST_F(AdsTest, WithoutAnAdOrTheInternetTheRequestEndsAtOnce) {
    Start("{}");
    EXPECT_FALSE(AskVideo());
    Ads().ShowInterstitial(true, "close_box", Note("left"));
    EXPECT_THAT(m_Ran, ElementsAre("none", "left"));

    Start(R"({"fills": ["rewarded"]})");
    // The video is loaded by now, so has_ads reads True and the missing connection alone ends the
    // request.
    Services::Settings().reachable = false;
    EXPECT_FALSE(AskVideo());
    const std::vector<Json> events = TakeEvents();
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0]["parameters"].dump(),
              R"({"actionWatch":"spot","has_ads":"True","has_internet":"False","level":"1"})");
}

TEST_F(AdsTest, DuringAPauseTheFallbackSkipsItsNoticeAndLeavesThePauseOpen) {
    Start(R"({"fills": ["interstitial"]})");
    Time::SetScale(0);
    // With no rewarded video on offer the request falls back on the interstitial, which still pays
    // the reward; under a pause it comes up without the Ad Break notice.
    ASSERT_TRUE(AskVideo());
    EXPECT_TRUE(Shows("Ad"));
    CloseAd();
    EXPECT_THAT(m_Ran, ElementsAre("reward", "close"));
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(AdsTest, AnAdThatNeverAppearedGrantsNothingLater) {
    // Shows a later ad and closes it. m_Ran must then hold "left" alone: a label from the
    // callbacks of the failed request would show up beside it.
    const auto showAnother = [this] {
        ASSERT_TRUE(Reaches([] { return !Ads().isShowingAds && Ads().IsLoadedInterstitial(); }));
        Ads().ShowInterAutoClaim("spot", Note("left"));
        CloseAd();
        EXPECT_THAT(m_Ran, ElementsAre("left"));
    };
    Start(R"({"fills": ["interstitial"]})");
    AskVideo();
    Scenes::Load(0); // takes the notice with it
    Step(2);
    showAnother();

    // With the first list the ad that fails to show is the interstitial standing in for the video,
    // with the second it is the video itself.
    for (const char* fills : {R"(["interstitial"])", R"(["interstitial", "rewarded"])"}) {
        Start(fmt::format(R"({{"fills": {}, "script": {{"adShow": {{"failures": 1}}}}}})", fills));
        AskVideo();
        showAnother();
    }
}

TEST_F(AdsTest, LoadsSurviveARequestBeforeTheSdkIsReadyAndRetryAfterFailures) {
    Start(R"({"fills": ["interstitial", "rewarded"], "script": {"mediationStart": {"delay": 1},
              "interstitialLoad": {"failures": 2}, "rewardedLoad": {"failures": 1}}})");
    EXPECT_FALSE(AskVideo());
    // Measured from Start, the interstitial arrives between 6.8 and 7.3 s after two failures, the
    // video between 15.6 and 16.2 s after one, so the two kinds retry on different schedules.
    Wait(6.8f);
    EXPECT_FALSE(Ads().IsLoadedInterstitial());
    Wait(0.5f);
    EXPECT_TRUE(Ads().IsLoadedInterstitial());
    Wait(8.3f);
    EXPECT_FALSE(Ads().IsLoadedVideoReward());
    Wait(0.6f);
    EXPECT_TRUE(Ads().IsLoadedVideoReward());
}

TEST_F(AdsTest, AnSdkThatFailedToStartIsNotUsed) {
    Start(R"({"fills": ["rewarded", "appOpen"],
              "script": {"mediationStart": {"failures": 1}, "mobileAdsStart": {"failures": 1}}})");
    EXPECT_FALSE(Ads().isAdmobInitDone);
    EXPECT_FALSE(AskVideo());
    EXPECT_FALSE(Logged("MAX SDK Initialized"));
}

TEST_F(AdsTest, TheCollapsibleBannerTakesOverAndReloadsOnRealTime) {
    // The 1 s delay lets the plain banner appear first, after one failed load; the 100 s delays
    // keep the other ads' answers out of the event lists.
    Start(R"({"fills": ["banner", "collapsibleBanner"], "script": {"collapsibleBannerLoad": {"delay": 1},
              "bannerLoad": {"failures": 1}, "interstitialLoad": {"delay": 100}, "rewardedLoad": {"delay": 100}}})");
    Wait(0.5f);
    EXPECT_EQ(BannerTitle(), "Banner");
    Wait(1);
    EXPECT_EQ(BannerTitle(), "Collapsible banner");
    const Rect strip = *UiRect::Of(Playtest::Find("Banner/Strip")).ScreenRect();
    EXPECT_NEAR(strip.min.y, UiSystem::Instance().SafeArea().max.y, 0.5f);
    EXPECT_NEAR(strip.max.y, 720, 0.5f);

    TakeEvents();
    Time::SetScale(0);
    // Nothing is logged by 59 s and a new ad has reported revenue by 62 s, with game time stopped.
    Wait(59);
    EXPECT_THAT(TakeEventNames(), IsEmpty());
    Wait(3);
    EXPECT_THAT(TakeEventNames(), ElementsAre("ad_revenue", "ad_impression", "sub_revenue", "ad_revenue_sdk"));

    Ads().DestroyBanner();
    Step();
    EXPECT_FALSE(Shows("Banner"));
    EXPECT_EQ(UiSystem::Instance().SafeArea().max.y, 720);
}

TEST_F(AdsTest, AnAppOpenAdNeedsAFreshAdAndMoreThanThirtySecondsSinceTheLast) {
    Start(R"({"fills": ["appOpen"]})");
    const auto returnsToAnAd = [this](std::chrono::seconds away) {
        AdvanceWallClock(away);
        RestoreWindow();
        const bool shown = Shows("Ad");
        if (shown)
            CloseAd();
        return shown;
    };
    // The first return has no ad before it, 30 s is not yet more than thirty, and 1 s later 31 is.
    // After 4 h less a minute the loaded ad is still fresh; after 4 h it has expired, and a new
    // one is loaded instead of an ad being shown.
    EXPECT_TRUE(returnsToAnAd(0s));
    EXPECT_FALSE(returnsToAnAd(30s));
    EXPECT_TRUE(returnsToAnAd(1s));
    EXPECT_TRUE(returnsToAnAd(4h - 1min));
    EXPECT_FALSE(returnsToAnAd(4h));
    EXPECT_TRUE(AppOpenAdManager::Instance().IsAdAvailable());
}

TEST_F(AdsTest, ARewardedInterstitialPaysJustAfterItCloses) {
    Start(R"({"fills": ["rewardedInterstitial"], "rewardedSeconds": 1})");
    const auto ask = [this] { Ads().ShowRewardedInterstitialAd(Note("reward"), Note("none"), Note("close"), "spot"); };
    // Nothing is loaded at the first request, which ends with "none"; two steps later the second
    // finds an ad.
    ask();
    Step(2);
    ask();
    Wait(1.2f);
    CloseAd();
    Wait(0.2f);
    EXPECT_THAT(m_Ran, ElementsAre("none", "close", "reward"));
}

TEST_F(AdsTest, NativeViewsWaitForTheSdkAndOnlyTheSmallOneRetriesAfterFiveSeconds) {
    Start(R"({"fills": ["native"], "script": {"mobileAdsStart": {"delay": 1}, "nativeLoad": {"failures": 2}}})");
    Build([] {
        BuildSmallNativeAd(Kit::Screen("Small", 0));
        BuildLargeNativeAd(Kit::Screen("Large", 0));
        BuildLargeNativeAd(Kit::Screen("Gone", 0));
    });
    Playtest::Find("Gone").Destroy(); // while its request is queued
    // Both scripted failures go to Small and Large. Small asks again 5 s after the start delay of
    // 1 s, so its card comes between 5.5 and 6.5 s; Large stays empty until Refreshad.
    Wait(5.5f);
    EXPECT_FALSE(Shows("Small/Native Ad/Card"));
    Wait(1);
    EXPECT_TRUE(Shows("Small/Native Ad/Card"));
    EXPECT_FALSE(Shows("Large/Native Ad/Card"));
    EXPECT_TRUE(Logged("native ads 0.0025"));

    Playtest::Find("Large/Native Ad").Get<NativeAdView>()->Refreshad();
    Step(3);
    EXPECT_TRUE(Shows("Large/Native Ad/Card/Picture"));
}

TEST_F(AdsTest, ANativeAdWithoutPicturesShowsItsTextAlone) {
    struct BareAd final : INativeAd {
        const NativeAdContent& Content() const override { return content; }
        void Register(Role, Ref<Object>) override {}
        NativeAdContent content{.headline = "Bare"};
    };
    Start(R"({"fills": ["native"]})");
    Build([] {
        BuildSmallNativeAd(Kit::Screen("Small", 0));
        BuildLargeNativeAd(Kit::Screen("Large", 0));
    });
    // An ordinary ad comes first, so that the picture is on view before the bare ad has to remove
    // it.
    Step(3);
    ASSERT_TRUE(Shows("Large/Native Ad/Card/Picture"));

    const Task<std::shared_ptr<INativeAd>> load;
    load.Complete(std::make_shared<BareAd>());
    const auto small = Playtest::Find("Small/Native Ad").Get<NativeAdView>();
    const auto large = Playtest::Find("Large/Native Ad").Get<NativeAdView>();
    small->TakeAnswer(load);
    large->TakeAnswer(load);
    Step(2);
    EXPECT_EQ(large->Ad_Title->Value(), "Bare");
    EXPECT_FALSE(Shows("Large/Native Ad/Card/Picture"));
    EXPECT_FALSE(small->Ad_Choices->Owner().ActiveInHierarchy());
}

TEST_F(AdsTest, TheEventLogStaysWithinItsSize) {
    Start(R"({"eventLogBytes": 2048})");
    // Writes past the limit, so that the log has to roll over into events.old.jsonl; file_size
    // would throw if that file did not exist. The newest entry must end the current file.
    for (int day = 0; day < 200; ++day)
        AnalyticsController::LogDayPlayed(day);
    for (const char* file : {"events.jsonl", "events.old.jsonl"})
        EXPECT_LE(std::filesystem::file_size(DataFolder() / file), 2048);
    EXPECT_THAT(ReadFile(DataFolder() / "events.jsonl"), testing::EndsWith("{\"day\":199}}\n"));
}

} // namespace
} // namespace tb
