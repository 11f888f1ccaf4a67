#pragma once

#include "platform/scene/Component.h"

namespace tb {

class Button;
class Checkout;
class Text;

/// A counter's card terminal, on which the player types the total.
class PosTerminal final : public Component {
public:
    Ref<Checkout> m_Checkout;
    Ref<Text> m_InputText;
    int m_MaxCharLimit = 8;
    int m_MaxFloatingPointCharLimit = 2;
    Ref<Object> m_CreditCardPlacedPosition;
    std::vector<Ref<Button>> m_Buttons;
    float m_CreditCardPlacingAnimDuration = 0.5f;

    const std::string& Display() const { return m_Display; }
    /// Switches its keys, and the reading of the keyboard, on or off.
    void SetEnablePosInteraction(bool enable);
    void AddChar(std::string character);
    void RemoveCharacter();
    void Approve();
    void PlaceCreditCard(Ref<Object> card);
    void RefreshTerminal();

private:
    void Start() override { RefreshTerminal(); }

    bool Accepts(const std::string& character) const;
    void Show(std::string text);
    void Type(char typed);
    Routine CheckKeyInput();
    Routine EnableButtons(bool enable);

    std::string m_Display;
    float m_Total = 0;
    bool m_DeleteOnEdit = true;
    Ref<Object> m_CurrentCard;
    bool m_CheckKeyInput = false;
};

} // namespace tb
