// The input side of `PlayerInteraction`: every bound action and every on-screen button ends in one event.
#include "management/day/DayCycleManager.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "world/interaction/PlayerInteraction.h"

namespace tb {

void PlayerInteraction::Start() {
    // The parameter type of the handler picks the overload that takes an InputContext, since these
    // names also have a version for the on-screen buttons.
    const auto bind = [this](std::string_view action, void (PlayerInteraction::*handler)(const InputContext&)) {
        Input::Action(action).onInput.Connect(this, handler);
    };
    bind("Use", &PlayerInteraction::OnUse);
    bind("Take", &PlayerInteraction::OnTake);
    bind("Drop", &PlayerInteraction::OnDrop);
    bind("Throw", &PlayerInteraction::OnThrow);
    bind("Close", &PlayerInteraction::OnClose);
    bind("Sell", &PlayerInteraction::OnSell);
    bind("ApproveCheckout", &PlayerInteraction::OnApproveCheckout);
    bind("FinishDay", &PlayerInteraction::OnFinishDay);
    bind("OpenClose", &PlayerInteraction::OnOpenClose);
    bind("Scroll", &PlayerInteraction::OnScroll);
    bind("Cancel", &PlayerInteraction::OnCancel);
    // OnSetPrice has no overload for an InputContext, so the filter for the start of the press
    // sits in this lambda.
    Input::Action("Interaction").onInput.Connect(this, [this](const InputContext& context) {
        if (context.Started())
            OnSetPrice();
    });
}

// The signals are listed by hand, in one loop for each signal type. A new input event has to be
// added to the matching list, or this call leaves its listeners connected.
void PlayerInteraction::StopListening(const Referable* listener) {
    for (Signal<bool>* signal : {&onUse, &onTake, &onSell, &onRotate})
        signal->Disconnect(listener);
    for (Signal<>* signal : {&onApproveCheckout, &onFinishDay, &onDrop, &onCancel, &onThrow, &onClose, &onOpenClose})
        signal->Disconnect(listener);
}

// The start of the input becomes a press and its end a release. The performed phase is left out,
// because Started is false in it and it would pass for a release while the key is still down.
void PlayerInteraction::OnUse(const InputContext& context) {
    if (!context.Performed())
        OnUse(context.Started());
}

void PlayerInteraction::OnTake(const InputContext& context) {
    if (!context.Performed())
        OnTake(context.Started());
}

void PlayerInteraction::OnSell(const InputContext& context) {
    if (!context.Performed())
        OnSell(context.Started());
}

// Dropping needs no release, so only the start of the input counts; the other single-press actions
// below filter in the same way.
void PlayerInteraction::OnDrop(const InputContext& context) {
    if (context.Started())
        OnDrop();
}

void PlayerInteraction::OnThrow(const InputContext& context) {
    if (context.Started())
        OnThrow();
}

void PlayerInteraction::OnClose(const InputContext& context) {
    if (context.Started())
        OnClose();
}

void PlayerInteraction::OnApproveCheckout(const InputContext& context) {
    if (context.Started())
        OnApproveCheckout();
}

void PlayerInteraction::OnFinishDay(const InputContext& context) {
    if (context.Started())
        OnFinishDay();
}

void PlayerInteraction::OnOpenClose(const InputContext& context) {
    if (context.Started())
        OnOpenClose();
}

void PlayerInteraction::OnCancel(const InputContext& context) {
    if (context.Started())
        OnCancel();
}

void PlayerInteraction::OnScroll(const InputContext& context) {
    // The sign gives the direction: 1 raises true and -1 raises false. Zero has no direction and
    // would otherwise be taken for false.
    if (!m_Paused && context.Performed() && context.Float() != 0)
        onRotate.Raise(context.Float() > 0);
}

void PlayerInteraction::OnUse(bool isPointDown) {
    if (m_Paused)
        return;
    if (isPointDown)
        PressUse();
    else
        ReleaseUse();
}

// The pause is tested here and not in the InputContext overload, so the key and the on-screen
// button share one test.
void PlayerInteraction::OnTake(bool isPointDown) {
    if (!m_Paused)
        onTake.Raise(isPointDown);
}

void PlayerInteraction::OnSell(bool isPointDown) {
    if (!m_Paused)
        onSell.Raise(isPointDown);
}

void PlayerInteraction::OnDrop() {
    if (!m_Paused)
        onDrop.Raise();
}

void PlayerInteraction::OnThrow() {
    if (!m_Paused)
        onThrow.Raise();
}

void PlayerInteraction::OnClose() {
    if (!m_Paused)
        onClose.Raise();
}

void PlayerInteraction::OnApproveCheckout() {
    if (!m_Paused)
        onApproveCheckout.Raise();
}

void PlayerInteraction::OnFinishDay() {
    if (!m_Paused)
        onFinishDay.Raise();
}

void PlayerInteraction::OnOpenClose() {
    if (m_Paused)
        return;
    // Outside a mode the press first tries the custom interaction of the target; inside one it
    // only raises the event.
    if (!m_InInteraction)
        Interact(false, true);
    // A mode that was entered by the call above is already on, so it receives this same press if
    // it listens to the event.
    onOpenClose.Raise();
    Log::Info("=============== OpenClose =============== ");
}

void PlayerInteraction::OnScroll2(bool isTrue) {
    if (m_Paused)
        return;
    // The flag is set before the event, so a listener can already tell a button turn from the
    // scroll input. It is not cleared here.
    isClickRotate = true;
    onRotate.Raise(isTrue);
}

// Heard while paused too, since the pause menu closes through it; but not under the day's report.
void PlayerInteraction::OnCancel() {
    if (!DayCycleManager::Instance()->IsDayFinished())
        onCancel.Raise();
}

} // namespace tb
