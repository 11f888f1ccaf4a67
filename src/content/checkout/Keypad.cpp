/*
 * Builds the twelve keys of a payment keypad and the approve button below them. Each gets a
 * TerminalButton that passes the press on to the terminal, and the buttons are returned in the
 * order they were made.
 */
#include "content/checkout/Keypad.h"

#include "customers/payment/TerminalButton.h"

namespace tb {

std::vector<Ref<Button>> AddKeypad(Object& column, Ref<PosTerminal> terminal, Vec2 keySize) {
    std::vector<Ref<Button>> buttons;
    const auto bind = [&](const Kit::Widget<Button>& button, std::function<void(TerminalButton&)> press) {
        TerminalButton& key = button.Add<TerminalButton>();
        key.m_PosTerminal = terminal;
        // The handler keeps its own copy of press, since the parameter is gone once bind returns,
        // but refers to the key, which lives on the button.
        button->onClick.Connect(&key, [&key, press] { press(key); });
        buttons.push_back(button);
    };

    const auto keys = Kit::Grid(column, "Keys", keySize, 6, 3);
    // In three columns this order gives 123, 456, 789 and then point and zero, leaving the last
    // place for Delete.
    for (const char character : std::string_view("123456789.0")) {
        const std::string text(1, character);
        const auto button = Kit::BareButton(keys, character == '.' ? "Point" : text, Theme::kWell, 12);
        Kit::Label(button, "Label", text, Theme::kHeading.Sized(28).Centered());
        bind(button, [text](TerminalButton& key) { key.AddChar(text); });
    }
    bind(Kit::ColoredButton(keys, "Delete", Theme::kAccent, {}, "backspace"), &TerminalButton::RemoveCharacter);
    bind(Kit::ColoredButton(column, "Approve", Theme::kGain, {"Checkout", "charge"}, "check"),
         &TerminalButton::Approve);
    return buttons;
}

} // namespace tb
