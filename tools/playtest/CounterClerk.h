#pragma once

#include "playtest/Playtest.h"

namespace tb {

class Checkout;

/// Serves at one counter through input events alone, on the tool's device. Each operation throws a `PlaytestError` when
/// it cannot be done.
class CounterClerk {
public:
    struct Sale {
        float total = 0;
        bool byCard = false;
    };

    CounterClerk(Playtest& game, Ref<Checkout> counter) : m_Game(game), m_Counter(counter) {}

    /// Walks there and enters the counter's view, unless the player is in it already.
    void StepUp();
    void Leave();
    /// Whether a sale has begun and is the player's to finish.
    bool HasCustomer() const;
    /// Takes the sale from wherever it stands to its booking, with the right change or amount.
    Sale Serve();

    // The steps of a sale
    void ScanAll();
    void TakePayment();
    /// With the mouse out of the drawer itself; by finger on the cash panel.
    void CountChange(float amount);
    void HandOverChange();
    /// Replaces what the terminal shows, and approves.
    void ChargeCard(float amount);

private:
    bool IsTouch() const { return m_Game.Device() == InputDevice::Touch; }
    void PressButton(const std::string& path);
    /// Does nothing while it is off the screen.
    void PressOn(const Object& thing);
    void Require(bool done, std::string_view what) const;

    Playtest& m_Game;
    Ref<Checkout> m_Counter;
};

} // namespace tb
