/*
 * Starts the online services once the device is reachable. Init samples reachability each second,
 * publishes its changes and, when online, checks the dependencies, sets up messaging, remote
 * configuration and analytics, and fetches the configuration. FetchFirebaseSubject announces that
 * the fetch was handled; an error or the time limit is only logged.
 */
#include "services/online/GameServices.h"

#include "services/analytics/AnalyticsController.h"
#include "services/online/RemoteConfigController.h"

namespace tb {
namespace {

constexpr float kSamplePeriod = 1; // real seconds
constexpr float kTimeLimit = 60;   // seconds of game time

} // namespace

void GameServices::Init() {
    const Stream<bool> samples = Interval(kSamplePeriod, TimeBase::Real).Select([](Unit) { return IntenetAvaiable(); });
    // Samples of true, true, false publish just true and false.
    samples.DistinctUntilChanged().Subscribe([this](bool online) { InternetSubject.OnNext(online); });

    // The value must come before the completion, since a completed subject passes nothing on.
    const auto announce = [this](Unit) {
        FetchFirebaseSubject.OnNext(true);
        FetchFirebaseSubject.OnCompleted();
    };
    samples.Where([](bool online) { return online; })
        .ContinueWith([](bool) { return Stream<DependencyStatus>::From(Services::Online().CheckDependencies()); })
        .ContinueWith([this](DependencyStatus status) { return StartIfAvailable(status); })
        .Timeout(kTimeLimit, TimeBase::Game)
        .Subscribe(announce, [](const std::string& error) {
            Log::Error("Please check the dependencies of the online services: {}", error);
        });
}

Stream<Unit> GameServices::StartIfAvailable(DependencyStatus status) {
    dependencyStatus = status;
    if (status != DependencyStatus::Available) {
        const std::string error = "Could not resolve all dependencies of the online services: Unavailable";
        Log::Error("{}", error);
        // Ends the chain in Init's error handler, so no fetch starts and nothing is announced.
        return Stream<Unit>::Throw(error);
    }
    InitializeFirebase();
    // FetchData's task completes for a failed fetch too, so the announcement does not promise new
    // values.
    return Stream<Unit>::From(RemoteConfigController::FetchData());
}

bool GameServices::IntenetAvaiable() { return Services::IsInternetReachable(); }

void GameServices::InitializeFirebase() {
    Services::Online().onMessagingToken.Connect(this, &GameServices::OnTokenReceived);
    RemoteConfigController::RemoteConfigFirebaseInit();
    AnalyticsController::SetFirebaseInitialized(true);
}

void GameServices::OnTokenReceived(const std::string& token) { Services::Attribution().UpdateUninstallToken(token); }

void GameServices::InitializeRemoteConfig() {
    // Neither callback looks at the outcome of its task, so a failed step still leads on to
    // InitializeFirebase.
    Services::RemoteConfig().SetDefaults({{"welcome_message", "Welcome to Tillbrook!"}}).Then([this](const Task<>&) {
        Log::Info("Remote Config defaults set.");
        FetchRemoteConfig();
    });
}

void GameServices::FetchRemoteConfig() {
    Services::RemoteConfig().Fetch(std::chrono::seconds(0)).Then([this](const Task<>&) { InitializeFirebase(); });
}

} // namespace tb
