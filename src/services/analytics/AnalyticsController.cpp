/*
 * Builds the analytics events and decides whether each is sent, dropped or held back. Most methods
 * pass through SendGuarded to Send, which drops the event until the ready flag is set.
 * LogEventFirebase queues instead, and SetFirebaseInitialized empties that queue once the service
 * is up. LogAdsRevenue bypasses the flag and calls the service directly. The flag and the queue
 * live together in one run-local Readiness, which all the static methods share.
 */
#include "services/analytics/AnalyticsController.h"

#include "foundation/framework/Config.h"
#include "foundation/framework/UseProfile.h"
#include "foundation/framework/online/Context.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/RunLocal.h"
#include "platform/services/Services.h"

namespace tb {
namespace {

using Name = AnalyticsController::Name;

// The ready flag and the events waiting for it. LogEventFirebase adds to the list only while the
// flag is false, and the list keeps the order in which the events were made.
struct Readiness {
    bool m_firebaseInitialized = false;
    std::vector<std::pair<std::string, AnalyticsParameters>> onFinishFirebaseInit;
};

// Events that come too early are lost here, not queued; use LogEventFirebase for one that must
// arrive. Exceptions from the service pass through to the caller, which is why SendGuarded exists.
void Send(Name event, const AnalyticsParameters& parameters = {}) {
    if (AnalyticsController::firebaseInitialized())
        Services::Analytics().LogEvent(event, parameters);
}

/// A report must not break the ad callback that makes it.
void SendGuarded(Name event, const AnalyticsParameters& parameters = {}) {
    // Only exceptions derived from std::exception are swallowed; anything else thrown still
    // reaches the caller.
    try {
        Send(event, parameters);
    } catch (const std::exception&) {
    }
}

// Shared by LogWatchInter and LogWatchVideo, so a renamed key changes both events. The two flags
// are sent as text.
AnalyticsParameters Watched(Name action, bool isHasVideo, bool isHasInternet, Name level) {
    return {{"actionWatch", action},
            {"has_ads", ToText(isHasVideo)},
            {"has_internet", ToText(isHasInternet)},
            {"level", level}};
}

std::string HasInternet() { return ToText(Services::IsInternetReachable()); }
// The enum has a single member, so the argument is ignored. A second member would need its own
// name here.
std::string NameOf(UnlockCondition) { return "Normal"; }

} // namespace

BaseEvent BaseEvent::Filled() {
    return {.idGame = Config::package_name(),
            .version = Config::versionName,
            .country = std::string(NameOf(Context::CountryCode()))};
}

bool AnalyticsController::firebaseInitialized() { return RunLocal<Readiness>().m_firebaseInitialized; }

void AnalyticsController::SetFirebaseInitialized(bool initialized) {
    Readiness& readiness = RunLocal<Readiness>();
    // The flag must be set before the queue is sent, because Send checks it and would otherwise
    // drop every waiting event.
    readiness.m_firebaseInitialized = initialized;
    // Going back to false leaves the queue alone, and later events sent through LogEventFirebase
    // wait again.
    if (!initialized)
        return;
    // The exchange empties the shared queue before the first event goes out. The loop then walks
    // its own list, which later additions cannot disturb, and a second call with true does not
    // send the same events again.
    for (const auto& [event, parameters] : std::exchange(readiness.onFinishFirebaseInit, {}))
        Send(event, parameters);
}

void AnalyticsController::LogEventFirebase(Name eventName, const AnalyticsParameters& parameters) {
    // The waiting entry holds its own copies of the name and parameters, since the caller's
    // references may be gone by the time it is sent.
    if (firebaseInitialized())
        Send(eventName, parameters);
    else
        RunLocal<Readiness>().onFinishFirebaseInit.emplace_back(eventName, parameters);
}

void AnalyticsController::LogInterLoad() { SendGuarded("ad_inter_load"); }
void AnalyticsController::LogInterLoadFail(Name errormsg) { Send("ad_inter_fail", {{"errormsg", errormsg}}); }
void AnalyticsController::LogInterClick() { Send("ad_inter_click"); }

void AnalyticsController::LogInterShow(Name actionWatchLog) {
    // Each of the two events has its own guard, so a failure in the first does not stop the
    // second.
    SendGuarded("ad_inter_show", {{"action_watch", actionWatchLog}, {"has_internet", HasInternet()}});
    SendGuarded(actionWatchLog);
}

void AnalyticsController::LogInterShow(Name action, int level) {
    SendGuarded("ad_inter_show", {{"actionWatch", action}, {"has_internet", HasInternet()}, {"level", level}});
}

void AnalyticsController::LogWatchInter(Name action, bool isHasVideo, bool isHasInternet, Name level) {
    Send("show_inter", Watched(action, isHasVideo, isHasInternet, level));
}

void AnalyticsController::LogRequestVideoReward(Name placement) {
    SendGuarded("ads_reward_offer", {{"placement", placement}});
}

void AnalyticsController::LogVideoRewardShow(Name placement) {
    SendGuarded("ads_reward_show", {{"placement", placement}});
}

void AnalyticsController::LogVideoRewardShow(Name placement, int level) {
    SendGuarded("ads_reward_show", {{"placement", placement}, {"level", level}});
}

void AnalyticsController::LogClickToVideoReward(Name placement) {
    SendGuarded("ads_reward_click", {{"placement", placement}});
}

void AnalyticsController::LogVideoRewardShowDone(Name placement) {
    SendGuarded("ads_reward_complete", {{"placement", placement}});
}

void AnalyticsController::LogVideoRewardLoadFail(Name placement, Name errormsg) {
    SendGuarded("ads_reward_fail", {{"placement", placement}, {"errormsg", errormsg}});
}

void AnalyticsController::LogWatchVideo(Name action, bool isHasVideo, bool isHasInternet, Name level) {
    // The action also serves as the placement of the completion event: "revive" gives
    // watch_video_game with actionWatch "revive", then ads_reward_complete with placement
    // "revive".
    SendGuarded("watch_video_game", Watched(action, isHasVideo, isHasInternet, level));
    LogVideoRewardShowDone(action);
}

void AnalyticsController::LogAdsRevenue(Name name_event, Name ad_source, Name ad_unit_name, Name ad_format,
                                        double value, Name currency) {
    // No readiness check and no guard here: the event goes out even before the flag is set, and an
    // exception reaches the caller. The level is read from the profile at the moment of the
    // report, not when the ad was requested.
    Services::Analytics().LogEvent(name_event, {{IAnalytics::kLevel, ToText(UseProfile::CurrentLevel())},
                                                {"level_mode", "Normal"},
                                                {"ad_source", ad_source},
                                                {"ad_unit_name", ad_unit_name},
                                                {"ad_format", ad_format},
                                                {IAnalytics::kValue, value},
                                                {IAnalytics::kCurrency, currency}});
    Log::Info("ad_source| {}ad_unit_name| {}ad_format| {}value| {}currency| {}", ad_source, ad_unit_name, ad_format,
              value, currency);
    Log::Info("LOG AD_IMR");
}

void AnalyticsController::SelectLevelEditorChoice(int level) {
    SendGuarded("select_level_editorChoice", {{"level", level}});
}

void AnalyticsController::LogStartLevel(int level, UnlockCondition unlockCondition) {
    SendGuarded(IAnalytics::kLevelStart,
                {{IAnalytics::kLevel, ToText(level)}, {"level_mode", NameOf(unlockCondition)}});
}

void AnalyticsController::LogLevelEnd(int level, UnlockCondition unlockCondition, bool succes) {
    SendGuarded(IAnalytics::kLevelEnd, {{IAnalytics::kLevel, ToText(level)},
                                        {"level_mode", NameOf(unlockCondition)},
                                        {IAnalytics::kSuccess, ToText(succes)}});
}

void AnalyticsController::LogOpenFirstStory(bool value) {
    SendGuarded("first_open_story", {{"first_open", ToText(value)}});
}

// The level is part of the event name, so every tutorial level makes an event of its own, without
// parameters.
void AnalyticsController::LogTutLevelStart(int level) { SendGuarded("tutorial_start_" + ToText(level)); }
void AnalyticsController::LogTutLevelEnd(int level) { SendGuarded("tutorial_end_" + ToText(level)); }
void AnalyticsController::LogDayPlayed(int day) { SendGuarded("day_played", {{"day", day}}); }

// Expects the size of the change in value and its direction in method: spending 50 coins arrives
// from GiftDatabase::Claim as 50 with Sink. The parameters are built before the event is queued,
// so one that waits keeps the level the player had when it happened.
void AnalyticsController::ResouceLog(GiftType typeSource, ActionGiftType method, int value, Name placement) {
    const BaseEvent common = BaseEvent::Filled();
    LogEventFirebase(RESOUCE_LOG, {{"id_user", common.idUser},
                                   {"id_game", common.idGame},
                                   {"version", common.version},
                                   {"segment", common.segemnt},
                                   {"country", common.country},
                                   {"level", UseProfile::CurrentLevel()},
                                   {"type_source", NameOf(typeSource)},
                                   {"method", method == ActionGiftType::Source ? "Source" : "Sink"},
                                   {"value", ToText(value)},
                                   {"placement", placement}});
}

void AnalyticsController::SetUserProperties() {
    // Nothing is queued for later: properties skipped here are set only if this is called again
    // once the service is ready. The component also calls it on quitting.
    if (!firebaseInitialized())
        return;
    IAnalytics& analytics = Services::Analytics();
    analytics.SetUserProperty("retent_type", ToText(UseProfile::RetentionD()));
    analytics.SetUserProperty("days_played", ToText(UseProfile::DaysPlayed()));
    analytics.SetUserProperty("level", ToText(UseProfile::CurrentLevel()));
}

} // namespace tb
