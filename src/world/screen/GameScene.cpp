/*
 * Turns the action buttons into a second way to give the player's key commands. `ShowButton` looks
 * up what a button does in `ActionsOfKey` and hands both actions to the button through
 * `SetActiveBtnInteract`; the button runs them on press and release. `ShowOnly` sets the whole row
 * at once. `LateUpdate` then settles presses whose release never came.
 */
#include "world/screen/GameScene.h"

#include "customers/payment/MoneyCheckOutPanel.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/screen/GamePlayController.h"

#include <array>

namespace tb::Veltro {
namespace {

using enum InteractButtonType;

// Both the set that `ShowOnly` governs and the order on screen. `LateUpdate` uses the button of
// each entry without a check, so a new entry needs a case in `ButtonOf` and a button assigned.
constexpr std::array kButtons{LeaveCheckOut, Throw, Take, Place, Sell, SetPrice,  LeaveComputer,
                              Rotate,        Use,   Hold, Drop,  Pack, OpenClose, Cancel};

struct Actions {
    GameScene::Action press;
    GameScene::Action release;
};

PlayerInteraction& Player() { return *PlayerInteraction::Instance(); }

// An action that lasts while held has a press and a release. Those with a release alone run as the
// finger lifts, and only if it is still on the button, so sliding off calls them off.
Actions ActionsOfKey(InteractButtonType type) {
    switch (type) {
    case Use:
    case Hold:
    case Place: return {[] { Player().OnUse(true); }, [] { Player().OnUse(false); }};
    case Take: return {[] { Player().OnTake(true); }, [] { Player().OnTake(false); }};
    case Sell: return {[] { Player().OnSell(true); }, [] { Player().OnSell(false); }};
    case Rotate: return {[] { Player().OnScroll2(true); }, [] { Player().isClickRotate = false; }};
    case SetPrice: return {[] { Player().OnSetPrice(); }, {}};
    case Throw: return {{}, [] { Player().OnThrow(); }};
    case Drop: return {{}, [] { Player().OnDrop(); }};
    case Pack: return {{}, [] { Player().OnClose(); }};
    case OpenClose: return {{}, [] { Player().OnOpenClose(); }};
    case LeaveCheckOut:
    case LeaveComputer:
    case Cancel: return {{}, [] { Player().OnCancel(); }};
    default: return {};
    }
}

} // namespace

GameScene& GameScene::Current() { return *GamePlayController::Instance()->gameScene; }

void GameScene::Init() {
    if (moneyCheckOutPanel)
        moneyCheckOutPanel->Init();
    CloseAllBtnsInteract();
}

Ref<InteractButton> GameScene::ButtonOf(InteractButtonType type) const {
    switch (type) {
    case LeaveCheckOut: return LeaveCheckOutBtn;
    case Throw: return ThrowBtn;
    case Take: return TakeBtn;
    case Place: return PlaceBtn;
    case Sell: return SellBtn;
    case SetPrice: return SetPriceBtn;
    case LeaveComputer: return LeaveComputerBtn;
    case Rotate: return RotateBtn;
    case Use: return UseBtn;
    case Hold: return HoldBtn;
    case Drop: return DropBtn;
    case Pack: return PackBtn;
    case OpenClose: return OpenCloseBtn;
    case Cancel: return CancelBtn;
    default: return nullptr;
    }
}

void GameScene::SetActiveBtnInteract(InteractButtonType type, bool isActive, Action actionPointDown,
                                     Action actionPointUp) {
    const Ref<InteractButton> button = ButtonOf(type);
    if (!button)
        return;
    button->Owner().SetActive(isActive);
    // Replaces both actions, even when the button is being hidden; `HideButton` leaves them as
    // they are.
    button->AddListener(std::move(actionPointDown), std::move(actionPointUp));
    button->Owner().SetAsLastSibling();
    // Brings back the usual label, which an earlier `ShowButton` may have changed.
    if (isActive)
        button->Caption({});
}

void GameScene::ShowButton(InteractButtonType type, std::string_view label) {
    auto [press, release] = ActionsOfKey(type);
    SetActiveBtnInteract(type, true, std::move(press), std::move(release));
    // The label has to come after the call above, which resets it.
    if (const Ref<InteractButton> button = ButtonOf(type); button && !label.empty())
        button->Caption(label);
}

void GameScene::HideButton(InteractButtonType type) {
    if (const Ref<InteractButton> button = ButtonOf(type))
        button->Owner().SetActive(false);
}

void GameScene::ShowOnly(std::initializer_list<InteractButtonType> types) {
    // Each button shown moves to the end of its siblings, so the order is that of `kButtons`, not
    // of the argument: for Cancel and Take, Take comes first.
    for (InteractButtonType type : kButtons) {
        if (std::ranges::find(types, type) == types.end())
            HideButton(type);
        else
            ShowButton(type);
    }
}

void GameScene::CloseAllBtnsInteract() { ShowOnly({}); }

void GameScene::SetActiveMovePanel(bool isActive) { panelMovePlayer->SetActive(isActive); }

// Not as the button hides: that happens in the middle of the interaction that its press began.
void GameScene::LateUpdate() {
    for (InteractButtonType type : kButtons)
        ButtonOf(type)->FinishLostPress();
}

} // namespace tb::Veltro
