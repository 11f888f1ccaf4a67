/*
 * Shows the store's points as a bar on the HUD and its level in two texts, driven by the signals
 * of StoreLevelManager. Start subscribes and then draws the current state without animation. A
 * change of points slides the bar to the new share, while a change of level runs it to one end,
 * swaps the texts and goes on from the other end. m_ChangingBarForNewLevel keeps a point change
 * from cutting that run short.
 */
#include "management/store/StorePointSlider.h"

#include "management/store/StoreLevelManager.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/localization/LocalizedText.h"
#include "platform/scene/Pool.h"
#include "platform/ui/Image.h"
#include "presentation/hud/InGameTextIndicator.h"

namespace tb {
namespace {

StoreLevelManager& Levels() { return *StoreLevelManager::Instance(); }

// Collected share of the current requirement: 30 of 120 points give 0.25. A requirement of 0 gives
// 0 instead of a division by zero. UpdateBar clamps the result.
float Progress() {
    const int required = Levels().NextLevelRequirement();
    return required == 0 ? 0 : float(Levels().CurrentPoint()) / float(required);
}

} // namespace

void StorePointSlider::Start() {
    Levels().onLevelChanged.Connect(this, &StorePointSlider::StoreLevelChanged);
    Levels().onPointChanged.Connect(this, &StorePointSlider::StorePointChanged);
    LoadStoreLevelInfo();
}

void StorePointSlider::LoadStoreLevelInfo() {
    UpdateLevel();
    m_StorePointSlider->SetFillAmount(Progress());
    Log::Info("bbbbbbbbbbbbbbbbbbb = {}", Levels().CurrentPoint());
    Log::Info("ccccccccccccccccccc = {}", Levels().NextLevelRequirement());
}

void StorePointSlider::UpdateLevel() {
    const std::string level = ToText(Levels().CurrentLevel());
    txtStoreLevel->Set({"HUD", Levels().IsLastLevel() ? "lastLevel" : "storeLevel"}, {level});
    m_StoreLevelText->SetArguments({level});
}

void StorePointSlider::StorePointChanged(int amount, bool added) {
    Pool::Spawn<InGameTextIndicator>(m_StorePointIndicator, m_IndicatorPosition)
        ->Setup(fmt::format("{}{} SP", added ? '+' : '-', amount), added);
    // A point change skipped here still shows, because the callback in StoreLevelChanged ends with
    // UpdateBar, which reads the points afresh.
    if (!m_ChangingBarForNewLevel)
        UpdateBar();
}

void StorePointSlider::UpdateBar() {
    FillTo(Clamp01(Progress()));
    Log::Info("a================== {}", ToText(Progress()));
}

void StorePointSlider::StoreLevelChanged(bool levelUp) {
    m_ChangingBarForNewLevel = true;
    FillTo(levelUp ? 1 : 0).OnComplete([this, levelUp] {
        // A gained level starts from an empty bar, a lost one from a full bar.
        m_StorePointSlider->SetFillAmount(levelUp ? 0 : 1);
        UpdateLevel();
        m_ChangingBarForNewLevel = false;
        UpdateBar();
    });
}

// The whole bar takes a second.
Tween StorePointSlider::FillTo(float target) {
    // Two tweens must not drive the bar at once. Going from 0.25 to 0.75 then takes 0.5 seconds.
    m_FillingTween.Kill();
    m_FillingTween = m_StorePointSlider->TweenFillAmount(target, std::abs(target - m_StorePointSlider->FillAmount()));
    return m_FillingTween;
}

} // namespace tb
