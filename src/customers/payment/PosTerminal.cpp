#include "customers/payment/PosTerminal.h"

#include "customers/checkout/Checkout.h"
#include "customers/payment/VisaPanel.h"
#include "foundation/helpers/Extensions.h"
#include "platform/core/Numbers.h"
#include "platform/drawing/Outline.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Pool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "world/interaction/PlayerInteraction.h"
#include "world/screen/GameScene.h"

namespace tb {

void PosTerminal::RefreshTerminal() {
    Pool::Despawn(std::exchange(m_CurrentCard, {}));
    Show("00.00");
    m_DeleteOnEdit = true;
}

void PosTerminal::Show(std::string text) {
    m_Display = std::move(text);
    m_DeleteOnEdit = false;
    m_Total = RoundToCents(Extensions::TryParseToFloat(m_Display));
    m_InputText->SetText(m_Display);
    VisaPanel& panel = *Veltro::GameScene::Current().visaPanel;
    if (panel.posTerminal == this) // a sale that ends at another counter must not blank it
        panel.m_InputText->SetText(m_Display);
}

void PosTerminal::AddChar(std::string character) {
    if (character == ",")
        character = ".";
    if (m_DeleteOnEdit)
        Show(character == "." ? "0." : character);
    else if (Accepts(character))
        Show(m_Display + character);
}

bool PosTerminal::Accepts(const std::string& character) const {
    if (int(m_Display.size()) >= m_MaxCharLimit)
        return false;
    const std::size_t point = m_Display.find('.');
    return point == std::string::npos ||
           (character != "." && int(m_Display.size() - point - 1) < m_MaxFloatingPointCharLimit);
}

void PosTerminal::RemoveCharacter() {
    Show(m_DeleteOnEdit || m_Display.empty() ? "" : m_Display.substr(0, m_Display.size() - 1));
}

// A sale that goes through switches the keys off and closes the card panel.
void PosTerminal::Approve() { m_Checkout->TryFinishingCardPayment(m_Total); }

// The player's turning and aim dot are off for the whole stay at the counter, so typing has none to take away.
void PosTerminal::SetEnablePosInteraction(bool enable) {
    if (std::exchange(m_CheckKeyInput, enable) == enable)
        return;
    StopRoutines();
    StartRoutine(EnableButtons(enable));
    if (enable)
        StartRoutine(CheckKeyInput());
}

// A frame later, so that the press that woke the terminal does not land on a key.
Routine PosTerminal::EnableButtons(bool enable) {
    co_await NextFrame();
    for (const Ref<Button>& button : m_Buttons)
        button->SetInteractable(enable);
    m_InputText->Owner().GetInParents<Canvas>()->SetInteractive(enable);
}

Routine PosTerminal::CheckKeyInput() {
    for (;; co_await NextFrame()) {
        if (PlayerInteraction::Instance()->Pause())
            continue;
        for (const char typed : Input::TypedText()) {
            if (m_CheckKeyInput)
                Type(typed);
        }
    }
}

void PosTerminal::Type(char typed) {
    if ((typed >= '0' && typed <= '9') || typed == '.' || typed == ',')
        AddChar({typed});
    else if (typed == '\b')
        RemoveCharacter();
    else if (typed == '\n')
        Approve();
}

void PosTerminal::PlaceCreditCard(Ref<Object> card) {
    m_CurrentCard = card;
    card->SetParent(m_CreditCardPlacedPosition);
    card->KillTweens();
    card->Get<Collider>()->SetEnabled(false);
    card->TweenLocalRotation({}, m_CreditCardPlacingAnimDuration);
    card->TweenLocalPosition({}, m_CreditCardPlacingAnimDuration).OnComplete([card] {
        card->Get<Outline>()->Remove();
    });
}

} // namespace tb
