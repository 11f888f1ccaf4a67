/*
 * Runs the consent step as one flow whose state sits in a run-local `Flow`. `ShowConsentForm`
 * stores the callback, then asks for a consent update at once, reports at once, or lets the remote
 * configuration race a time-out. The update continues through `OnConsentInfoUpdated` and, where
 * required, through loading and showing the form. These paths end in `Report`, which hands the
 * result to the stored callback.
 */
#include "services/online/VeltroUMP.h"

#include "foundation/helpers/HelperRoutines.h"
#include "foundation/preferences/PlayerPrefs_T.h"
#include "foundation/startup/GameController.h"
#include "platform/core/Callbacks.h"
#include "platform/core/RunLocal.h"
#include "services/online/RemoteConfigController.h"

namespace tb::VeltroUMP {
namespace {

constexpr float kLongestWait = 3; // seconds of game time

// Both handles are kept so that whichever routine finishes first can stop the other.
struct Flow {
    std::function<void(bool)> _onConsentValidated;
    RoutineHandle loadConfigCrountine;
    RoutineHandle timeOutCrountine;
};

Flow& Current() { return RunLocal<Flow>(); }

void Report(bool validated) {
    // The callback is taken out before it runs, so a second report finds nothing to call, and a
    // callback that starts a new flow does not lose its own.
    if (const auto callback = std::exchange(Current()._onConsentValidated, {}))
        callback(validated);
}

const char* NameOf(ConsentStatus status) {
    // Indexed by the status's numeric value, so the names must follow the enum's order; a value
    // above 3 makes `at` throw.
    return std::array{"Unknown", "NotRequired", "Required", "Obtained"}.at(std::size_t(status));
}

void UpdateConsent() { Services::Consent().UpdateInformation({.underAgeOfConsent = false}).Then(OnConsentInfoUpdated); }

void OnFetchDone() {
    // Without this the time-out could still report while the consent update is running.
    Current().timeOutCrountine.Stop();
    // The default is true, so a missing or unreadable key still asks for consent; only a parsed
    // false skips it.
    RemoteConfigController::GetBoolConfig(ON_OFF_CMP, true) ? UpdateConsent() : Report(true);
}

void OnTimeOut() {
    // A configuration that arrives later can then no longer open a form over the running game.
    Current().loadConfigCrountine.Stop();
    Report(true);
}

void FailForm(const Task<>& step) {
    Log::Error("TorvinUMP > OnConsentInfoUpdated === ConsentForm load error: {}", step.Error());
    Report(false);
}

void OnFormDismissed(const Task<>& form) {
    if (!form.Succeeded())
        return FailForm(form);
    Report(true);
    // Reached only when the form closed without an error. From then on `ShowConsentForm` goes
    // straight to the update, without the connection check or the wait for the configuration.
    SetIsChooseCMP(true);
}

void OnFormLoaded(const Task<>& load) {
    load.Succeeded() ? Services::Consent().ShowForm().Then(OnFormDismissed) : FailForm(load);
}

} // namespace

bool IsChooseCMP() { return PlayerPrefs_T::GetBool(IS_CHOOSE_CMP); }
void SetIsChooseCMP(bool chosen) { PlayerPrefs_T::SetBool(IS_CHOOSE_CMP, chosen, true); }
bool RequirePrivacyOptionsForm() { return Services::Consent().RequiresPrivacyOptions(); }

void ShowConsentForm(std::function<void(bool)> onConsentValidated) {
    Flow& flow = Current();
    flow._onConsentValidated = std::move(onConsentValidated);
    if (IsChooseCMP())
        return UpdateConsent();
    if (!Services::IsInternetReachable())
        return Report(true);

    // The time-out first, so that a fetch which is done already finds it there to stop.
    GameController& root = *GameController::Instance();
    flow.timeOutCrountine = root.StartRoutine(Helper::StartAction(OnTimeOut, kLongestWait));
    flow.loadConfigCrountine = root.StartRoutine(Helper::StartAction(OnFetchDone, RemoteConfigController::isFetchDone));
}

void OnConsentInfoUpdated(const Task<>& update) {
    if (!update.Succeeded()) {
        Log::Error("TorvinUMP > OnConsentInfoUpdated === Error: {}", update.Error());
        return Report(false);
    }
    const ConsentStatus status = Services::Consent().Status();
    // Only this status leads to a form; the others, Unknown included, let the game go on.
    if (status == ConsentStatus::Required)
        return Services::Consent().LoadForm().Then(OnFormLoaded);
    Log::Info("TorvinUMP > OnConsentInfoUpdated === ConsentStatus: {}", NameOf(status));
    Report(true);
}

// Stands apart from the flow above: it never touches the stored callback, and success is not
// announced to the caller.
void ShowPrivacyOptionsForm(std::function<void()> actionError) {
    Services::Consent().ShowPrivacyOptionsForm().Then([actionError](const Task<>& form) {
        if (form.Succeeded())
            return;
        Log::Error("TorvinUMP > ShowPrivacyOptionsForm === Error: {}", form.Error());
        RunIfSet(actionError);
    });
}

} // namespace tb::VeltroUMP
