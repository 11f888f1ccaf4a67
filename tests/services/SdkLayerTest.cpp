/*
 * Drives the SDK start-up layer on a booted engine: entry lists and configuration, the main-thread
 * queue, logging, delayed routines, local storage, downloads, ads, backend messages and the ping
 * panel. Tests that alter a shipped file start the layer from a copied assets folder, and those
 * with scripted ads pass settings text before the boot. Ad and routine callbacks append to one
 * shared list of names, which shows both which ran and in what order. Log checks search the lines
 * gathered since the test began, even across several boots, so a repeated start needs a message of
 * its own.
 */
#include "content/services/LiveServices.h"
#include "foundation/framework/UseProfile.h"
#include "foundation/framework/online/Context.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "services/SdkStartUp.h"
#include "services/framework/PingPanel.h"
#include "services/framework/backend/Requests.h"
#include "services/framework/backend/UserDataServices.h"
#include "services/sdk/ads/AdsController.h"
#include "services/sdk/ads/AdsDatabase.h"
#include "services/sdk/ads/MaxAds.h"
#include "services/sdk/analytics/FirebaseLog.h"
#include "services/sdk/bridge/BridgedProperties.h"
#include "services/sdk/config/VeltroSDKConfig.h"
#include "services/sdk/startup/StartUpEntries.h"
#include "services/sdk/threads/RoutineRunner.h"
#include "services/sdk/utils/LogUtils.h"
#include "services/sdk/utils/NetworkUtils.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/WithServices.h"

#include <thread>

namespace tb::VeltroSDK {

// The value that the log and download tests turn into JSON and back. The log test expects the name
// VeltroSDK.Sample, so renaming or moving this type may change that text.
struct Sample {
    int count = 0;
    // When empty it is left out of the logged text, which holds the count alone.
    std::optional<std::string> note;

    TB_FIELDS(count, note)
};

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class SdkLayerTest : public WithServices<EngineTest> {
protected:
    /// Starts the layer from a copy of its files in which one is replaced; an empty text leaves that file out.
    void StartWith(const char* file, std::string_view text) {
        // The three files are copied afresh on each call, so a replacement made by an earlier call
        // in the same test does not linger.
        const auto assets = DataFolder() / "assets";
        for (const char* shipped : {"streaming/RuntimeInitializeInfos.inz", "streaming/RequirePropertyInitiliazer.inz",
                                    "sdk/VeltroSDKConfig.json"})
            WriteFile(assets / shipped, ReadFile(Game::DefaultAssets() / shipped));
        // Both branches of the conditional must be void, hence the cast around the result of the
        // removal.
        text.empty() ? void(std::filesystem::remove(assets / file)) : WriteFile(assets / file, text);
        Boot();
        // Set after the boot, which replaces the running game, and before the layer starts and
        // reads its files.
        Application::Current().assetsFolder = assets;
        StartSdkLayer();
    }

    // Unlike StartSdkLayer alone, this also starts the ad integrations. The settings come first
    // because the boot that follows is the one meant to use them.
    void StartAds(std::string_view settings) {
        UseSettingsText(settings);
        Boot();
        RegisterServiceResources();
        StartSdkLayer();
        AdsController::StartIntegrations();
    }

    // The name is captured by value, but the list through this fixture, so the callback must not
    // run after the test has ended.
    std::function<void()> Note(std::string what) {
        return [this, what] { m_Ran.push_back(what); };
    }
    // A press that is not ok throws and ends the test, so this also demands that an ad can be
    // closed at this point.
    void CloseAd() {
        Do("press Ad/Cover/Close");
        Step(3);
    }

    Names m_Ran;
};

TEST_F(SdkLayerTest, TheShippedListsStartEverythingWithoutTheGamesRoot) {
    const std::string shipped = ReadFile(Game::DefaultAssets() / "streaming" / RuntimeInitializeInfo::FileName);
    EXPECT_EQ(Json::parse(shipped), JsonRecord::Write(ListStartUpEntries()));

    // A file of the same name in the data folder must not be used in place of the shipped one: all
    // eight entries still have to start.
    WriteFile(DataFolder() / RuntimeInitializeInfo::FileName, "a stale copy");
    AdsDatabase::SetNumberAdsThisSession(4);
    StartSdkLayer();
    Scenes::Load(0);
    Step(2);
    EXPECT_EQ(TimesLogged("Runtime Initialized: "), 8);
    EXPECT_TRUE(Logged("AdsSegmentData.InterstitialsAds._miniumInterval| 90"));
    // The 4 set before the start is gone, since starting the layer begins a new count for the
    // session.
    EXPECT_EQ(AdsDatabase::NumberAdsThisSession(), 0);
    EXPECT_EQ(MinimumLevelShowInterstitialAttribute::Value(), 2);

    // Writing through the attribute must reach the profile, and the same 7 turns up as the level
    // in the event below.
    CurrentLevelAttribute::SetValue(7);
    EXPECT_EQ(UseProfile::CurrentLevel(), 7);
    EXPECT_ANY_THROW(CurrentLevelModeAttribute::SetValue("Hard"));
    // Asking for a property as a type it does not have throws instead of converting the number.
    EXPECT_ANY_THROW(RequirePropertyAttribute::GetBoolValue("CurrentLevel"));
    EXPECT_EQ(CountryAttribute::CountryCode(), CountryCode::GLOBAL);
    Context::SetCountry_Code("vn");
    EXPECT_EQ(int(CountryAttribute::CountryCode()), 242);

    Core::Analytics::AnalyticsController::LogLevelEnd(false);
    EXPECT_EQ(TakeEvents().at(0)["parameters"].dump(), R"({"level":7,"level_mode":"Normal","success":"False"})");
}

TEST_F(SdkLayerTest, AFailingEntryEndsOnlyItsOwnPhase) {
    StartWith("sdk/VeltroSDKConfig.json", "");
    EXPECT_TRUE(Logged("VeltroSDKConfig.asset not found"));
    EXPECT_TRUE(RequirePropertyAttribute::PropertyInfos().empty());
    EXPECT_TRUE(ThreadUtils::IsOnMainThread());

    // Both sections are given, yet only the first takes effect: the absent BaseAdsConfig ends the
    // phase before MaxConfig is set.
    StartWith("sdk/VeltroSDKConfig.json", R"({"baseLibConfig": {}, "maxConfig": {}})");
    EXPECT_TRUE(Logged("Config is null| VeltroSDK.BaseLib.BaseAdsConfig"));
    EXPECT_TRUE(BaseLibConfig::Instance());
    EXPECT_FALSE(MaxConfig::Instance());

    // An entry naming a method that does not exist is logged, and a null list is accepted in place
    // of an empty one.
    StartWith("streaming/RuntimeInitializeInfos.inz", R"({"beforeSceneLoad": [{"AssemblyName": "VeltroSDK.Core",
        "TypeName": "VeltroSDK.Core.VeltroSDKConfig", "MethodName": "Nothing"}], "afterSceneLoad": null})");
    EXPECT_TRUE(Logged("Property Nothing not found in type VeltroSDK.Core.VeltroSDKConfig"));

    StartWith("streaming/RuntimeInitializeInfos.inz", "");
    EXPECT_TRUE(Logged("Error: "));
    // This is the same thread as before, but without the list nothing has recorded it as the main
    // one.
    EXPECT_FALSE(ThreadUtils::IsOnMainThread());
}

TEST_F(SdkLayerTest, TheQueueKeepsItsBudgetAndOutlivesBadActions) {
    int ran = 0;
    // An empty action must be harmless, and so must the throwing one after it, whose message only
    // reaches the log.
    ThreadUtils::RunOnMainThread({});
    ThreadUtils::RunOnMainThread([] { throw std::runtime_error("spilt milk"); });
    // Only the action with i equal to 10 is queued as immediate. The initializer runs nine of the
    // 28, the next frame two, and 16 more frames one each, which makes 27. The last one runs
    // within the two frames after that.
    for (int i = 0; i < 28; ++i)
        ThreadUtils::RunOnMainThread([&] { ++ran; }, i == 10);
    ThreadUtils::RunnerInitializer();
    EXPECT_EQ(ran, 9);
    Step();
    EXPECT_EQ(ran, 11); // the immediate one came along
    Step(16);
    EXPECT_EQ(ran, 27);
    Step(2);
    EXPECT_TRUE(Logged("spilt milk"));

    // The join ensures that all 20 actions are queued before the frame runs. That one frame is
    // expected to take 11 of them, on top of the 28 already done.
    std::thread([&] {
        for (int i = 0; i < 20; ++i)
            ThreadUtils::RunOnMainThread([&] { ++ran; });
    }).join();
    Step();
    EXPECT_EQ(ran, 28 + 11);
}

TEST_F(SdkLayerTest, LinesFromManyThreadsAllArriveWithTheDataTheyHad) {
    StartSdkLayer();
    {
        std::vector<std::jthread> threads;
        // Four threads log 25 lines each, which gives the 100 expected below.
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([] {
                for (int i = 0; i < 25; ++i) {
                    auto sample = std::make_unique<Sample>(5);
                    LogUtils::Log(*sample, ColorDefine::Brown);
                    // Changed right after logging, and freed soon after. The lines must still say
                    // 5, so the data has to be taken before Log returns.
                    sample->count = 6;
                }
                EXPECT_FALSE(ThreadUtils::IsOnMainThread());
                // Starting a routine away from the main thread must have no effect, so this action
                // fails the test if it ever runs.
                RoutineUtils::StartDelayAction([] { ADD_FAILURE(); }, 0);
            });
        }
        // Frames run while the threads may still be logging. The end of the scope joins them, and
        // the frames after it bring out what is left.
        Step(20);
    }
    Step(100);
    EXPECT_EQ(TimesLogged("<color=#853D21FF>VeltroSDK.Sample</color>\n{\n  \"count\": 5\n}"), 100);
    EXPECT_EQ(LogUtils::Color("x", ColorDefine::WhiteNoAlpha), "<color=#FFFFFF00>x</color>");
}

TEST_F(SdkLayerTest, RoutinesNeedTheirRunnerAndWaitOnGameTime) {
    // Asked for before the runner exists, so it is logged and dropped, not kept for later: its
    // name never appears in the list.
    RoutineUtils::StartDelayAction(Note("too early"), 0);
    StartSdkLayer();
    EXPECT_TRUE(Logged("RoutineRunner is not initialized"));
    RoutineUtils::StartDelayAction(Note("late"), 1);
    // With the time scale at 0, two seconds of waiting do not count towards the one-second delay.
    // It runs only once the scale is back at 1.
    Time::SetScale(0);
    Wait(2);
    EXPECT_TRUE(m_Ran.empty());
    Time::SetScale(1);
    Wait(1.1f);
    EXPECT_THAT(m_Ran, ElementsAre("late"));
}

TEST_F(SdkLayerTest, LocalStorageAnnouncesBeforeItWrites) {
    using namespace LocalStorageUtils;
    std::vector<std::pair<int, int>> heard;
    // The listener reads the key while it is being told of the new value. It sees the default -1
    // as 5 is announced, and the old 5 as the deletion announces 0.
    RegisterOnValueChanged<int>("n", [&](int value) { heard.emplace_back(value, GetInt("n", -1)); });
    SetInt("n", 5);
    DeleteKey("n");
    EXPECT_THAT(heard, ElementsAre(std::pair(5, -1), std::pair(0, 5)));

    const DateTime moment(2024, 2, 29, 12, 0, 1), fallback(2000, 1, 1);
    SetDateTime("when", moment);
    EXPECT_EQ(GetDateTime("when", fallback), moment);
    // Text that is no number, a negative number and one that fits 64 bits but is no valid date all
    // give the fallback.
    for (const char* text : {"soon", "-5", "9000000000000000000"}) {
        SetString("when", text);
        EXPECT_EQ(GetDateTime("when", fallback), fallback) << text;
    }

    for (const auto& [marker, first] : {std::pair(0, true), {-4, true}, {-5, false}, {1, false}}) {
        SetInt(Quillpoint::FirebaseLog::FirstOpenKey, marker);
        EXPECT_EQ(Quillpoint::FirebaseLog::IsFirstOpen(), first) << marker;
    }
}

TEST_F(SdkLayerTest, ConfigurationsDownloadInAllThreeForms) {
    StartSdkLayer();
    LoopbackServer server;
    // The null note and the unknown field must both be accepted by the reader.
    server.Serve("/good", R"({"count": 3, "note": null, "extra": true})");
    server.Serve("/bad", "{");
    EXPECT_EQ(NetworkUtils::GetConfig<Sample>(server.Url("/good"))->count, 3);
    EXPECT_FALSE(NetworkUtils::GetConfig<Sample>(server.Url("/missing")));
    EXPECT_EQ(NetworkUtils::GetConfigAsync<Sample>(server.Url("/good")).get()->count, 3);
    // Malformed text throws from the future's get, on the caller's thread, whereas the missing
    // page above gives an empty result.
    EXPECT_ANY_THROW(NetworkUtils::GetConfigAsync<Sample>(server.Url("/bad")).get());
    Step();
    EXPECT_TRUE(Logged("Get Config Success \n{\"count\""));

    // Shared by value with the callbacks, so that it stays alive even if one of them runs after
    // this test's locals are gone.
    const auto sum = std::make_shared<std::atomic<int>>();
    for (const char* path : {"/bad", "/good", "/missing"})
        NetworkUtils::GetConfig<Sample>(
            server.Url(path), [sum](Sample got) { *sum += got.count; }, [sum] { *sum += 10; });
    // The awaited total is the 3 of the good page plus 10 from one failure callback.
    EXPECT_TRUE(PumpUntil([this] { Step(); }, [sum] { return *sum == 13; }));

    WriteFile(DataFolder() / "sample.json", R"({"count": 8})");
    float progress = 0;
    std::optional<Sample> read;
    RoutineUtils::StartRoutine(JsonUtils::DeserializeFakeAsync<Sample>(
        DataFolder() / "sample.json", [&](float now) { progress = now; }, [&](Sample got) { read = got; }));
    Wait(0.6f);
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(read.value().count, 8);
}

TEST_F(SdkLayerTest, TheDormantAdsLayerHasNothingLoaded) {
    StartSdkLayer();
    UseProfile::SetCurrentLevel(3);
    AdsController::ShowInterstitial(Note("left"), "spot", true);
    AdsController::ShowRewardedVideo(Note("reward"), Note("none"), Note("close"), "spot");
    AdsController::ShowOpenAds("spot", Note("opened"));
    AdsController::ShowBanner();
    // With nothing loaded, the interstitial still calls its continuation and the rewarded video
    // reports that there is none, without its close callback. The open ad's callback does not run.
    EXPECT_THAT(m_Ran, ElementsAre("left", "none"));
}

TEST_F(SdkLayerTest, TheWokenAdsLayerKeepsItsCooldownExceptForTheRewardFallback) {
    StartAds(R"({"fills": ["interstitial", "banner"]})");
    UseProfile::SetCurrentLevel(3);
    Step(5);
    EXPECT_TRUE(Scenes::Find("Banner"));
    AdsController::ShowInterstitial(Note("left"), "spot", true);
    Wait(0.6f);
    CloseAd();
    // The interval is 90 seconds, and exactly 90 are not yet enough. After the next ad, 91 are.
    AdvanceWallClock(90s);
    EXPECT_FALSE(AdsController::IsCanShowInterstitial());

    TakeEvents();
    // No rewarded ad is filled, so an interstitial stands in despite the cooldown. It still grants
    // the reward, and it counts as the session's second ad.
    AdsController::ShowRewardedVideo(Note("reward"), Note("none"), Note("close"), "spot");
    CloseAd();
    EXPECT_THAT(m_Ran, ElementsAre("left", "reward", "close"));
    EXPECT_EQ(TakeEvents().at(0)["parameters"]["placement"], "rw_spot");
    EXPECT_EQ(AdsDatabase::NumberAdsThisSession(), 2);
    AdvanceWallClock(91s);
    EXPECT_TRUE(AdsController::IsCanShowInterstitial());
}

TEST_F(SdkLayerTest, TheWokenAdsLayerShowsAnAppOpenAdOnReturnIfTheRemoteSwitchIsOn) {
    StartAds(R"({"fills": ["appOpen"]})");
    Step(3);
    // The first return to the window comes with the switch unset and must show nothing, though an
    // ad can be filled.
    RestoreWindow();
    EXPECT_FALSE(Scenes::Find("Ad"));
    Services::RemoteConfig().SetDefaults({{"open_ads", "true"}});
    RestoreWindow();
    CloseAd();
    EXPECT_THAT(TakeEventNames(), ElementsAre("ad_view", "ad_impression", "sub_revenue", "ad_revenue_sdk"));
}

TEST_F(SdkLayerTest, AFailedStartIsTriedAgainAndLoadRetriesDouble) {
    StartAds(R"({"fills": ["interstitial"],
                 "script": {"mediationStart": {"failures": 1, "delay": 1}, "interstitialLoad": {"failures": 4}}})");
    Wait(1.5f);
    EXPECT_FALSE(AdsController::MaxAds()->isInitialized);
    Wait(15); // 2 to start, then 1 + 2 + 4 + 8
    // The load succeeds about 17 seconds in, 2 for the start and 15 for the retries. This check
    // comes at 16.5 seconds and the last one at 17.5.
    EXPECT_FALSE(AdsController::MaxAds()->IsLoadedInterstitial());
    Wait(1);
    EXPECT_TRUE(AdsController::MaxAds()->IsLoadedInterstitial());
}

TEST_F(SdkLayerTest, BackendMessagesAndQueuedDataKeepTheirForms) {
    const MessageData envelope(BuyEnergyRequest::CreateBuyByGemRequest());
    EXPECT_EQ(std::tuple(envelope.Name, envelope.Route, envelope.Log), std::tuple("BUY", "energy", false));
    // The cast throws unless the body holds exactly this type, so the envelope must keep the
    // request itself and not its text.
    EXPECT_EQ(std::any_cast<BuyEnergyRequest>(envelope.Body).Type, 2);

    UserDataServices::Instance().PrivateDataQueueNew()["coins"] = {"coins", 12};
    UserDataServices::Instance().SaveCachedData();
    // The new game shares the data folder, so the 12 can only be found again if the save above
    // reached it.
    Boot();
    EXPECT_EQ(UserDataServices::Instance().PrivateDataQueueNew().at("coins").Val, 12);
}

TEST_F(SdkLayerTest, ThePingPanelShowsARealRoundTrip) {
    const LoopbackServer server;
    // Set before the panels are built, because Build also runs the frame that starts them.
    Services::Settings().pingAddress = server.Address();
    Ref<Text> text;
    Build([&] {
        Object& panel = Object::Create("Ping");
        panel.Add<PingPanel>().m_Text = text = panel.Add<Text>();
        // A second panel must remove itself, leaving the first to show the result.
        Object::Create("Second").Add<PingPanel>();
    });
    Wait(0.5f);
    ASSERT_TRUE(PumpUntil([this] { Step(); }, [&] { return !text->Value().empty(); }));
    EXPECT_THAT(text->Value(), testing::MatchesRegex("[0-9]+ ms-A\\.[0-9]+\\.-3"));
    EXPECT_FALSE(Scenes::Find("Second"));
}

} // namespace
} // namespace tb::VeltroSDK
