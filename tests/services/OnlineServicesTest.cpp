/*
 * Exercises remote configuration, consent, analytics start-up, segment settings and web requests,
 * with a loopback server in place of the hosts. Serve sets the answer for a path, Start launches
 * with the given settings, and steps are pumped until the answer has been taken in, since it does
 * not arrive at a fixed frame. Cached values and saved preferences outlive a new Start within one
 * test, and several tests rely on that to play a later launch. The server's list of requests tells
 * whether a value was fetched or came from the cache.
 */
#include "content/services/LiveServices.h"
#include "foundation/framework/UseProfile.h"
#include "foundation/framework/online/Context.h"
#include "foundation/startup/GameController.h"
#include "platform/assets/Assets.h"
#include "platform/core/Guard.h"
#include "platform/core/Random.h"
#include "platform/storage/StorageSystem.h"
#include "platform/web/WebSystem.h"
#include "services/SdkStartUp.h"
#include "services/ads/SegmentController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/online/GameServices.h"
#include "services/online/RemoteConfigController.h"
#include "services/online/VeltroUMP.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/WithServices.h"

namespace tb {

// The store test waits for a log line that contains this type's name, so renaming it changes the
// expected text there.
struct StockRecord {
    int count = 0;

    TB_FIELDS(count)
};

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;
using testing::UnorderedElementsAre;
using Remote = RemoteConfigController;

class OnlineServicesTest : public WithServices<EngineTest> {
protected:
    void Start(const Json& settings) {
        UseSettings(settings);
        Boot();
        GameServices::Instance().Init();
    }

    // Launches against the server and returns once the fetch has ended, whether it succeeded or
    // not; values still fresh in the cache are used without a request. A failed ASSERT leaves just
    // this helper, and the calling test goes on.
    void FetchFromServer() {
        Start({{"hosts", {{"remoteConfig", m_Server.Url("/config")}}}});
        Wait(1);
        ASSERT_TRUE(PumpUntil([this] { Step(); }, Remote::isFetchDone));
    }

    void BuildRoot() {
        Build([] { BuildLiveServices(Object::Create("GameController").Add<GameController>()); });
    }

    LoopbackServer m_Server;
};

// Text is trimmed before it is read as a number, so the padded count gives 12. What cannot be read
// gives the caller's default: abc yields true or -1, and 4294967296, which is 2 to the 32nd, does
// not fit an int and yields -1 rather than a wrapped 0. Grouping commas are dropped and the
// exponent applied: 1234.5 * 10 = 12345.
TEST_F(OnlineServicesTest, RemoteValuesAreTypedAndFallBackOnTheCallersDefault) {
    m_Server.Serve("/config", R"({"on": "ON", "empty": "", "word": "abc", "count": " +12 ", "big": "4294967296",
                                  "grouped": "1,234.5e1", "nan": "NaN", "number": 7, "flag": false})");
    FetchFromServer();
    EXPECT_TRUE(Remote::GetBoolConfig("on", false));
    EXPECT_FALSE(Remote::GetBoolConfig("empty", true));
    EXPECT_FALSE(Remote::GetBoolConfig("flag", true));
    EXPECT_TRUE(Remote::GetBoolConfig("word", true));
    for (const auto& [key, value] : {std::pair("count", 12), {"number", 7}, {"word", -1}, {"big", -1}, {"absent", -1}})
        EXPECT_EQ(Remote::GetIntConfig(key, -1), value) << key;
    EXPECT_EQ(Remote::GetFloatConfig("grouped", -1), 12345);
    EXPECT_EQ(Remote::GetFloatConfig("nan", -1), -1);
    EXPECT_EQ(VRemoteConfig::GetIntConfig("number", -1), -1); // the twin has fetched nothing
}

TEST_F(OnlineServicesTest, RemoteValuesSetTheAgeOfCachedPicturesAndTheStartingItems) {
    m_Server.Serve("/config", R"({"download_cached_time": 10, "default_num_IceItem_item": 9})");
    FetchFromServer();
    EXPECT_EQ(UseProfile::GetNumItem(GiftType::IceItem), 9);

    const std::string url = m_Server.Url("/a.png");
    std::filesystem::path file;
    // Called first for the path alone: it fills in file, where the test then writes the picture
    // itself.
    Context::getCachedWWW(url, file);
    // Stamped with the game's wall clock, so that AdvanceWallClock ages the file: 9 minutes is
    // within the remote limit of 10, while 9 + 2 = 11 is past it and the web address comes back.
    ReplaceFile(StorageSystem::Instance().Files(), file, "picture",
                std::chrono::floor<FileStamp::duration>(Time::WallClock()));
    AdvanceWallClock(9min);
    EXPECT_NE(Context::getCachedWWW(url, file), url);
    AdvanceWallClock(2min);
    EXPECT_EQ(Context::getCachedWWW(url, file), url);
}

TEST_F(OnlineServicesTest, ValuesAreCachedForSixHoursButNotReadBeforeThisRunsActivation) {
    m_Server.Serve("/config", R"({"n": 1})");
    FetchFromServer();
    m_Server.Serve("/config", R"({"n": 2})");
    AdvanceWallClock(6h - 1s);
    // Booting without Init activates nothing, so the default 0 is returned although a value is
    // cached.
    Boot();
    EXPECT_EQ(Remote::GetIntConfig("n", 0), 0);
    FetchFromServer();
    EXPECT_EQ(Remote::GetIntConfig("n", 0), 1);
    EXPECT_EQ(m_Server.Requests().size(), 1);

    // Takes the advances to 6 h and 1 s, past the life of the cache, so the server's 2 is fetched
    // at last.
    AdvanceWallClock(2s);
    FetchFromServer();
    EXPECT_EQ(Remote::GetIntConfig("n", 0), 2);
}

TEST_F(OnlineServicesTest, ABadAnswerEndsTheWaitAndLeavesTheDefaults) {
    const std::string deep = R"({"n": 1, "x":)" + std::string(20000, '[') + std::string(20000, ']') + "}";
    const std::string huge = R"({"n": 1, "x": ")" + std::string(1 << 20, 'x') + "\"}";
    // Two bodies that are no JSON object, one nested 20000 deep, one longer than 1 MiB, and two
    // error statuses. The last four contain n = 1, so a result of 0 shows that the answer was
    // dropped whole.
    const std::pair<std::string, int> answers[] = {{"\xff{{{}", 200}, {"[1]", 200},        {deep, 200},
                                                   {huge, 200},       {R"({"n":1})", 500}, {R"({"n":1})", 429}};
    for (const auto& [body, status] : answers) {
        m_Server.Serve("/config", body, status);
        FetchFromServer();
        EXPECT_EQ(Remote::GetIntConfig("n", 0), 0) << body.substr(0, 20);
    }
    EXPECT_TRUE(Logged("Fetch throttled until "));
}

TEST_F(OnlineServicesTest, TheOlderStartSetsItsDefaultAndFetchesPastTheCache) {
    const Json settings = {{"hosts", {{"remoteConfig", m_Server.Url("/config")}}}};
    m_Server.Serve("/config", R"({"n": 1})");
    FetchFromServer();
    UseSettings(settings);
    Boot();
    GameServices::Instance().InitializeRemoteConfig();
    ASSERT_TRUE(PumpUntil([this] { Step(); }, AnalyticsController::firebaseInitialized));
    EXPECT_TRUE(Logged("Remote Config defaults set."));
    EXPECT_TRUE(Remote::InitSuccess());
    EXPECT_EQ(m_Server.Requests().size(), 2); // the cached values were fresh
    // The served JSON lacks this key, so the value comes from the defaults set by
    // InitializeRemoteConfig.
    EXPECT_EQ(Services::RemoteConfig().Value("welcome_message"), "Welcome to Tillbrook!");
}

TEST_F(OnlineServicesTest, AStoreItemOfTheBackendIsReadIntoARecord) {
    m_Server.Serve("/store", R"({"v2": {"Config": [{"count": 1}, {"count": 7, "extra": 0}, "no record"]}})");
    Start({{"hosts", {{"backend", m_Server.Url("/store")}}}});
    Names answers;
    const auto ask = [&](const std::string& version, std::size_t position) {
        // The error callback copies version, because the parameter is gone by the time an answer
        // arrives; answers is held by reference and lives until the end of the test.
        Remote::GetStoreConfig<StockRecord>(
            version, position, [&](StockRecord record) { answers.push_back(std::to_string(record.count)); },
            [&answers, version](const std::string& error) { answers.push_back(version + " " + error); });
    };
    // Config holds three items: position 1 gives 7 with the extra field ignored, and position 3 is
    // one past the end. v1 is absent from the answer and ends in an error too.
    ask("v2", 1);
    ask("v2", 3);
    ask("v2", 2); // neither callback: the bad record is logged
    ask("v1", 0);
    ASSERT_TRUE(PumpUntil([this] { Step(); },
                          [&] { return answers.size() == 3 && Logged("StockRecord , key v2, exception: "); }));
    Step(3);
    EXPECT_THAT(answers, UnorderedElementsAre("7", "v2 The store has no such item", StartsWith("v1 ")));
}

TEST_F(OnlineServicesTest, AMinuteOfflineGivesUpForTheRunButReachabilityIsStillReported) {
    Start({{"reachable", false}});
    std::vector<bool> samples;
    GameServices::Instance().InternetSubject.Subscribe([&](bool online) { samples.push_back(online); });
    Wait(59);
    EXPECT_FALSE(Logged("timed out"));
    Wait(2);
    EXPECT_TRUE(Logged("timed out"));
    Services::Settings().reachable = true;
    Wait(3);
    // One entry for each change, not for each check: more than a minute offline gives a single
    // false. The services stay down although the network is back, since the start has given up.
    EXPECT_THAT(samples, ElementsAre(false, true));
    EXPECT_FALSE(AnalyticsController::firebaseInitialized());
}

TEST_F(OnlineServicesTest, BeforeTheStartOnlyRevenueIsSentAndResourceEventsWait) {
    Start(Json::object());
    AnalyticsController::LogInterLoad();
    AnalyticsController::ResouceLog(GiftType::Coin, ActionGiftType::Sink, 5, "shop");
    AnalyticsController::LogAdsRevenue("ad_impression", "net", "unit", "", 0.5, "USD");
    EXPECT_THAT(TakeEventNames(), ElementsAre("ad_impression"));
    bool fetched = false;
    GameServices::Instance().FetchFirebaseSubject.Subscribe([&](bool) { fetched = true; });
    Wait(3);
    // The resource event was kept until the start had finished; ad_inter_load, logged just as
    // early, was dropped and does not turn up.
    EXPECT_THAT(TakeEventNames(), ElementsAre("v_resouce_log", "uninstall_token"));
    EXPECT_TRUE(fetched);

    Start(Json::parse(R"({"script": {"dependencyCheck": {"failures": 1}}})"));
    Wait(3);
    EXPECT_TRUE(Logged("online services: Unavailable"));
    EXPECT_FALSE(AnalyticsController::firebaseInitialized());
}

TEST_F(OnlineServicesTest, ARemoteRecordReplacesItsKindWholeAndABadOneIsIgnored) {
    m_Server.Serve("/config", R"({"ads_config": {"interstitials": {"minimumInterval": 45, "extra": 1}},
        "story_config": "{broken", "current_segment": 3, "core_game_config_segment": {"starChestConfig":
        {"rewards": [{"rewardData": [{"amount": 10, "weight": 1}, {"amount": 20, "weight": 3}]}]}}})");
    FetchFromServer();
    SegmentController& controller = Object::Create("Segments").Add<SegmentController>();
    // Set locally to show what remote data does: the remote ads record lacks this member, so it
    // goes back to false, while the unreadable story record leaves the 4 in place.
    controller.segments[0].adsData.config.interstitials.isShowInterOnCloseAllPopup = true;
    controller.segments[0].storySegmentData.config.num_x_reward = 4;
    controller.Init();

    const SegmentData& segment = controller.GetCurrentSegment();
    EXPECT_EQ(segment.adsData.config.interstitials.minimumInterval, 45);
    EXPECT_FALSE(segment.adsData.config.interstitials.isShowInterOnCloseAllPopup);
    EXPECT_EQ(segment.storySegmentData.config.num_x_reward, 4);
    EXPECT_TRUE(Logged("StoryConfig , key story_config, exception: "));
    EXPECT_EQ(SegmentController::CurrentSegment(), 3);

    // Weights 1 and 3 put the border at 1 / (1 + 3) = 0.25: 0.125 lies below it and gives 10,
    // exactly 0.25 already gives 20, and 1.0 lies past both shares and gives the first reward.
    for (const auto& [draw, amount] : {std::pair(0.125, 10), {0.25, 20}, {1.0, 10}}) {
        Random::SetSource([draw] { return draw; });
        EXPECT_EQ(segment.coreGameData.config.starChestConfig.rewards.at(0).GetReward()->amount, amount) << draw;
    }
}

TEST_F(OnlineServicesTest, ConsentIsReportedExactlyOnceOnEveryPath) {
    struct Case {
        const char* settings;
        float startsAt; // seconds after the launch
        bool showsForm, result;
    };
    WriteFile(DataFolder() / "off.json", R"({"on_off_cmp_config": false})");
    // A false result is expected where the consent update, the loading of the form or its display
    // fails; being offline, a late or failed configuration and the remote switch count as true.
    const Case cases[] = {
        {R"({"reachable": false})", 0, false, true},
        {R"({"script": {"remoteFetch": {"delay": 2}}})", 0, false, true},
        {R"({"script": {"remoteActivate": {"failures": 1}}})", 0, false, true},
        {R"({"hosts": {"remoteConfig": "off.json"}})", 0, false, true},
        {R"({"script": {"consentUpdate": {"failures": 9}}})", 0, false, false},
        {R"({"script": {"consentFormLoad": {"failures": 9}}})", 0, false, false},
        {R"({"script": {"consentFormShow": {"failures": 9}}})", 0, false, false},
        {"{}", 2, true, true}, // the fetch is done already, and the form outlasts the time-out
        {"{}", 0, false, true},
    };
    for (const Case& path : cases) {
        SCOPED_TRACE(path.settings);
        Json settings = Json::parse(path.settings);
        settings["consentRequired"] = true;
        Start(settings);
        Wait(path.startsAt);
        BuildRoot();
        ASSERT_EQ(Reaches([] { return bool(Scenes::Find("Consent")); }, 4), path.showsForm);
        if (path.showsForm) {
            Wait(4);
            EXPECT_FALSE(PlayerPrefs_T::HasKey("gdprcontent_value"));
            Do("press Consent/Modal/Card/Buttons/Decline");
        }
        Wait(1);
        // The log runs on through all paths, and path refers into the array, so its index plus one
        // is the number of starts expected so far: exactly one more for each path.
        EXPECT_EQ(TimesLogged("===== Init Admob ===="), &path - cases + 1);
        EXPECT_EQ(UseProfile::GDPRContentValue(), path.result);
        // Without this the next path would begin with an answer already stored.
        PlayerPrefs_T::DeleteKey("gdprcontent_value");
    }
    EXPECT_TRUE(VeltroUMP::IsChooseCMP());
    // The last path shows no form although its settings equal those before it, because the answer
    // given there still stands.
    EXPECT_TRUE(Logged("ConsentStatus: Obtained"));
}

TEST_F(OnlineServicesTest, ThePrivacyOptionsFormReportsOnlyItsFailure) {
    Start(Json::parse(R"({"script": {"consentFormShow": {"failures": 1}}})"));
    int failures = 0;
    // The first attempt uses up the scripted failure and calls back; the second opens the form,
    // and accepting it calls nothing.
    for (int attempt = 0; attempt < 2; ++attempt) {
        VeltroUMP::ShowPrivacyOptionsForm([&] { ++failures; });
        Wait(0.5f);
    }
    Do("press Consent/Modal/Card/Buttons/Accept");
    Step(3);
    EXPECT_FALSE(Scenes::Find("Consent"));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(TimesLogged("ShowPrivacyOptionsForm === Error: "), 1);
}

TEST_F(OnlineServicesTest, TheFirstOpenReportEncodesItsValuesAndNeedsAnId) {
    const auto launch = [this](int failures) {
        UseSettings(
            {{"hosts", {{"attribution", m_Server.Url()}}}, {"script", {{"appInstanceId", {{"failures", failures}}}}}});
        Boot();
        PlayerPrefs_T::SetString("local_app_instance_id", "a&b=c d", false);
        StartSdkLayer();
        Step(5);
        EXPECT_TRUE(PumpUntil([this] { Step(); }, [] { return WebSystem::Instance().IsIdle(); }));
    };
    // Three launches give two reports: the first cannot get an id from the service and sends
    // nothing, even with one in the preferences. In the stored value the ampersand, the equals
    // sign and the space become %26, %3D and %20, so it stays a single parameter.
    launch(1);
    launch(0);
    launch(0);
    const char* report = "/appopen?bundle_id=org.example.tillbrook&platform=ios&firebase_app_instance_id=a%26b%3Dc%20d";
    EXPECT_THAT(m_Server.Requests(), ElementsAre(report, report));
}

TEST_F(OnlineServicesTest, ARemotePictureAddressIsNoFormatStringAndAnIdCannotSteerOne) {
    m_Server.Serve("/config", Json{{"flag_url", m_Server.Url("/flags/{0}?a={1}&b={:n}")}}.dump());
    FetchFromServer();
    Services::Settings().pictureHost = m_Server.Url();
    const auto settle = [this] { PumpUntil([this] { Step(); }, [] { return WebSystem::Instance().IsIdle(); }); };
    GameServices::Instance().LoadMyFlag();
    settle();
    GameServices::Instance().LoadMyAvatar("../x?y");
    settle();
    // Just {0} is filled in, here with NONE; {1} and {:n} pass through as plain text. The slash
    // and question mark of the avatar id are encoded, so it stays one part of the path.
    EXPECT_THAT(m_Server.Requests(),
                ElementsAre("/config", "/flags/NONE?a={1}&b={:n}", "/..%2Fx%3Fy/picture?type=large"));
    EXPECT_FALSE(GameServices::Instance().isLoadAvatarDone);
}

TEST(ServiceSettingsTest, AMistakeNamesItsField) {
    // Each pair holds a settings text and the name its error must mention: an unknown kind of ad,
    // a misspelt key, an ftp address and a negative count.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"fills": ["video"]})", "fills"},
        {R"({"reachble": true})", "reachble"},
        {R"({"hosts": {"attribution": "ftp://x"}})", "attribution"},
        {R"({"script": {"adShow": {"failures": -1}}})", "failures"},
    };
    for (const auto& [text, field] : mistakes) {
        EXPECT_THAT([text] { ServiceSettings::Read(AssetNode::Parse(text, "settings.json"), "/"); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr(field)));
    }
}

} // namespace
} // namespace tb
