#pragma once

#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiElement.h"

namespace tb {

/// The base of the widgets. The image on its object shows when it is hovered or pressed, and its whole branch greys
/// when it is not interactable.
class Control : public UiElement, public IPointerHandler {
public:
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { Change(m_Interactable, interactable, Stale::Placement); }
    bool IsPressed() const { return m_Pressed; }

protected:
    void OnDisable() override;
    void Adjust(Placement& placement) const override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerCancel() override;
    void OnHover(bool hovered) override;

    /// Pressed and released over it.
    virtual void OnClick(const Pointer& /*pointer*/) {}

private:
    bool m_Interactable = true;
    bool m_Hovered = false;
    bool m_Pressed = false;
};

} // namespace tb
