/*
 * Holds an action back for half a second of game time behind a notice: Show arms the count, Update
 * runs it down, closes the notice and runs the action once.
 */
#include "services/ads/AdBreakBox.h"

#include "foundation/framework/constants/PathPrefabs.h"
#include "platform/core/Callbacks.h"
#include "platform/core/Time.h"
#include "platform/scene/Template.h"

namespace tb {
namespace {

constexpr float kDuration = 0.5f; // seconds of game time

} // namespace

Ref<AdBreakBox> AdBreakBox::Setup() {
    if (!instance)
        instance = Resources::Load(PathPrefabs::AD_BREAK_BOX).Instantiate().Get<AdBreakBox>();
    instance->Owner().SetActive(true);
    return instance;
}

void AdBreakBox::Show(std::function<void()> action) {
    Owner().SetActive(true);
    actionShowAds = std::move(action);
    timer = 0;
    isCoolDownShowAds = true;
}

void AdBreakBox::Update() {
    if (!isCoolDownShowAds)
        return;
    timer += Time::Delta();
    if (timer < kDuration)
        return;
    // Cleared before the action runs: if the action leaves the scene, OnDestroy does not report a
    // finished notice as abandoned.
    isCoolDownShowAds = false;
    Close();
    RunAndClear(actionShowAds);
}

void AdBreakBox::OnDestroy() {
    if (isCoolDownShowAds)
        onAbandoned.Raise();
}

} // namespace tb
