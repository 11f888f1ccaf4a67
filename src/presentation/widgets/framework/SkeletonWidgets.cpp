/*
 * Plays skeletal animations for canvas widgets: one component plays a single clip and goes back to
 * the pool two seconds later, the other replays its named clip on a game-time timer.
 */
#include "presentation/widgets/framework/SkeletonWidgets.h"

#include "foundation/framework/SimplePool.h"
#include "foundation/helpers/HelperRoutines.h"
#include "platform/core/Time.h"

namespace tb {

void Effect::ShowCombo() {
    constexpr float kLifetime = 2;
    skeletonGraphic->ClearTracks();
    skeletonGraphic->SetSlotsToSetupPose();
    skeletonGraphic->SetAnimation(0, "animation", false);
    StartRoutine(Helper::StartAction([this] { HandleEnd(); }, kLifetime));
}

void Effect::HandleEnd() { SimplePool::Despawn(Owner()); }

void IconAnimUI::Update() {
    timerAnim += Time::Delta();
    // OnCreate fills the timer, so the first clip plays on the first update, not a full delay
    // later.
    if (timerAnim < timeDelayAnim)
        return;
    PlayAnim(nameAnim, false, {});
    timerAnim = 0;
}

void IconAnimUI::PlayAnim(const std::string& name, bool isLoop, std::function<void()> actionDone) {
    if (!body || !body->HasData())
        return;
    body->ClearTracks();
    body->SetAnimation(0, name, isLoop)->onComplete = std::move(actionDone);
}

} // namespace tb
