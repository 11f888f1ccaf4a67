/*
 * Shows and hides the two overlays that cover a wait, and locks the back rule meanwhile. A wait
 * ends by a direct hide, by a real-time timer, or by a count of queued shows, where the last
 * HideQueue hides. The timer and the plain hide both go through HideWaiting, which respects that
 * count.
 */
#include "presentation/framework/WaitingBox.h"

#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "presentation/framework/BoxController.h"

namespace tb {

namespace {

void LockEscape(bool locked) {
    if (const Ref<BoxController> controller = BoxController::Required())
        controller->isLockEscape = locked;
}

template <class Overlay> Ref<Overlay> Activate(Ref<Overlay>& instance, std::string_view path) {
    if (const Ref<Object> made = instance ? nullptr : InstantiateResource(path))
        instance = made->Get<Overlay>();
    if (instance)
        instance->Owner().SetActive(true);
    return instance;
}

} // namespace

void WaitingOverlay::OnCreate() {
    cancelButton->onClick.Connect(this, [this] {
        // Runs a copy, so the action may replace onClickCancel while it runs.
        if (const Action cancel = onClickCancel)
            cancel();
    });
}

void WaitingOverlay::ShowOverlay(bool useTimeout, std::string_view status, bool isShowCancelButton) {
    constexpr float kUsualTimeOut = 40;
    msgText->SetText(status);
    LockEscape(true);
    Owner().SetActive(true);
    msgText->Owner().KillTweens();
    if (isShowCancelButton)
        ShowCancelButton();
    else
        HideCancelButton();
    if (useTimeout)
        TimeOut(kUsualTimeOut);
}

void WaitingOverlay::ShowFor(float time, Action onTimeOut) {
    ShowOverlay(false, "", false);
    action = std::move(onTimeOut);
    TimeOut(time);
}

void WaitingOverlay::TimeOut(float time) {
    _waitDispose.Kill();
    _waitDispose = AfterReal(time, [this] {
        if (!Owner().ActiveSelf())
            return;
        Log::Info("TimeOut");
        // Hides before the action runs, so that the action can show the overlay again. With queued
        // shows outstanding the overlay stays up, yet the action still runs.
        HideWaiting(false);
        if (const Action onTimeOut = action)
            onTimeOut();
    });
}

void WaitingOverlay::HideWaiting(bool isLockEscape) {
    // The timer ends even when the queue then keeps the overlay visible.
    _waitDispose.Kill();
    if (_showQueue != 0)
        return;
    LockEscape(isLockEscape);
    Owner().SetActive(false);
}

void WaitingOverlay::ForceHideWaiting(bool isLockEscape) {
    _showQueue = 0;
    HideWaiting(isLockEscape);
}

void WaitingOverlay::HideQueue() {
    // After two ShowQueue calls the first HideQueue goes from 2 to 1 and hides nothing, and the
    // second reaches 0 and hides. A surplus call at 0 is ignored, so the count does not go
    // negative.
    if (_showQueue > 0 && --_showQueue == 0)
        HideWaiting(false);
}

void WaitingOverlay::ShowCancelButton() {
    cancelButton->SetInteractable(true);
    Object& button = cancelButton->Owner();
    button.SetActive(true);
    button.SetLocalScale(0);
    button.TweenScale(1, 0.25f).OnRealTime();
}

void WaitingOverlay::HideCancelButton() {
    cancelButton->SetInteractable(false);
    cancelButton->Owner().SetActive(false);
}

Ref<WaitingBox> WaitingBox::Setup() { return Activate(instance, "UI/Popups/WaitingBox"); }

void WaitingBox::UpdateTextStatus(std::string_view status) {
    if (instance)
        instance->msgText->SetText(status);
}

void WaitingBox::ShowWaiting(bool useTimeout, std::string_view status, bool isShowCancelButton, bool isMinimise) {
    SetMinimised(isMinimise);
    ShowOverlay(useTimeout, status, isShowCancelButton);
}

void WaitingBox::ShowWaiting(float time, Action onTimeOut, bool isMinimise) {
    SetMinimised(isMinimise);
    // The qualified name bypasses the override, which calls this method and would recurse without
    // end.
    WaitingOverlay::ShowFor(time, std::move(onTimeOut));
}

void WaitingBox::ShowQueue() {
    ++_showQueue;
    // Shows again on each call, which blanks the status and restores the full panel.
    ShowWaiting(false, "", false, false);
}

void WaitingBox::SetMinimised(bool minimised) {
    minimise->SetActive(minimised);
    main->SetActive(!minimised);
}

Ref<WaitingSmallBox> WaitingSmallBox::Setup() { return Activate(instance, "UI/Popups/WaitingBoxSmall"); }

void WaitingSmallBox::UpdateTextStatus(std::string_view status) {
    if (instance)
        instance->msgText->SetText(status);
}

void WaitingSmallBox::ShowQueue() {
    // Only the step from 0 to 1 shows the overlay, so later calls leave the status text as it is.
    if (_showQueue++ == 0)
        ShowWaiting(false, "", false);
}

} // namespace tb
