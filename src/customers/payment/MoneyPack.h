#pragma once

#include "world/hints/Highlightable.h"

namespace tb {

class Outline;

/// Money that the player can point at: a slot of the drawer, or the cash or card that a customer holds out.
class MoneyPack final : public Component {
public:
    float m_Value = 0;

    float Value() const { return m_Value; }
    void SetValue(float value) { m_Value = value; }
    void ShowHighlight(Ref<Outline> outline);

private:
    void OnCreate() override;

    Highlightable::Renderers m_Renderers;
    Ref<Highlightable> m_Highlightable;
};

} // namespace tb
