#pragma once

#include "platform/scene/Component.h"
#include "platform/services/IOnlineServices.h"
#include "services/framework/RewardRandom.h"

namespace tb {

enum class UnlockCondition { Normal };

/// The common fields of the resource event.
struct BaseEvent {
    /// With the game, its version and the player's country.
    static BaseEvent Filled();

    std::string idUser, idGame, version, segemnt, country;
};

/// The format of every analytics event. Until the online services have started, events are dropped, but for revenue,
/// which is sent anyway, and those that go through `LogEventFirebase`, which wait.
class AnalyticsController final : public Component {
public:
    using Name = const std::string&;

    static constexpr const char* RESOUCE_LOG = "v_resouce_log";

    static bool firebaseInitialized();
    /// True sends what has been waiting.
    static void SetFirebaseInitialized(bool initialized);
    static void LogEventFirebase(Name eventName, const AnalyticsParameters& parameters);

    static void LogInterLoad();
    static void LogInterLoadFail(Name errormsg);
    static void LogInterClick();
    /// Followed by an event named after the placement.
    static void LogInterShow(Name actionWatchLog);
    static void LogInterShow(Name action, int level);
    static void LogWatchInter(Name action, bool isHasVideo, bool isHasInternet, Name level);

    static void LogRequestVideoReward(Name placement);
    static void LogVideoRewardShow(Name placement);
    static void LogVideoRewardShow(Name placement, int level);
    static void LogClickToVideoReward(Name placement);
    static void LogVideoRewardShowDone(Name placement);
    static void LogVideoRewardLoadFail(Name placement, Name errormsg);
    /// Always followed by `LogVideoRewardShowDone`, even when there was no video.
    static void LogWatchVideo(Name action, bool isHasVideo, bool isHasInternet, Name level);
    static void LogAdsRevenue(Name name_event, Name ad_source, Name ad_unit_name, Name ad_format, double value,
                              Name currency);

    static void SelectLevelEditorChoice(int level);
    static void LogStartLevel(int level, UnlockCondition unlockCondition);
    static void LogLevelEnd(int level, UnlockCondition unlockCondition, bool succes);
    static void LogOpenFirstStory(bool value);
    static void LogTutLevelStart(int level);
    static void LogTutLevelEnd(int level);
    static void LogDayPlayed(int day);
    static void ResouceLog(GiftType typeSource, ActionGiftType method, int value, Name placement);

    static void SetUserProperties();

private:
    void OnQuit() override { SetUserProperties(); }
};

} // namespace tb
