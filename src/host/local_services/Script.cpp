/*
 * Decides when and whether a local service step succeeds, from the delay and the failure count
 * that the settings hold for it. Answer() schedules the reply and asks Works() for the outcome;
 * Attempt() wraps that in a Task, and AnswerLoad() adds the conditions for ads.
 */
#include "host/local_services/Script.h"

#include "platform/services/Services.h"
#include "platform/streams/Scheduler.h"

namespace tb::Script {
namespace {

ServiceStep LoadStepOf(AdKind kind) {
    switch (kind) {
    case AdKind::Interstitial: return ServiceStep::InterstitialLoad;
    case AdKind::Rewarded: return ServiceStep::RewardedLoad;
    case AdKind::Banner: return ServiceStep::BannerLoad;
    case AdKind::CollapsibleBanner: return ServiceStep::CollapsibleBannerLoad;
    case AdKind::AppOpen: return ServiceStep::AppOpenLoad;
    case AdKind::Native: return ServiceStep::NativeLoad;
    case AdKind::RewardedInterstitial: break;
    }
    return ServiceStep::RewardedInterstitialLoad;
}

} // namespace

bool Works(ServiceStep step) {
    ServiceSettings::Scripted* scripted = Services::Settings().script.Find(step);
    // The count is lowered in the settings themselves, so it is shared by all users of the step:
    // with 2 failures the results are false, false, then true. A step without an entry works.
    if (!scripted || scripted->failures == 0)
        return true;
    --scripted->failures;
    return false;
}

void Answer(ServiceStep step, std::function<void(bool)> answer) {
    // The delay is read now, but the failure is used up only when the answer fires, so overlapping
    // requests consume failures in the order of their answers.
    const float delay = Services::Settings().script.ValueOr(step, {}).delay;
    Scheduler::Instance().After(delay, TimeBase::Real, [step, answer = std::move(answer)] { answer(Works(step)); });
}

Task<> Attempt(ServiceStep step) {
    const Task<> task;
    Answer(step, [task](bool works) { works ? task.Complete() : task.Fail(kFailure); });
    return task;
}

void AnswerLoad(AdKind kind, std::function<void(bool)> answer) {
    Answer(LoadStepOf(kind), [kind, answer = std::move(answer)](bool works) {
        // Works() has already run by now, so a load that fails for lack of internet still uses up
        // a scripted failure if one was left.
        answer(works && Services::IsInternetReachable() && Services::Settings().Fills(kind));
    });
}

} // namespace tb::Script
