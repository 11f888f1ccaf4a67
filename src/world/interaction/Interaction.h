#pragma once

#include "platform/scene/Component.h"
#include "world/interaction/IInteractable.h"

namespace tb {

/// A way of handling an object that the player has taken up. All modes sit on the player object, switched off until
/// `PlayerInteraction` enters one; a mode listens to the input events while it is on.
class Interaction : public Component {
public:
    InteractactableType Type() const { return m_Type; }
    void SetType(InteractactableType type) { m_Type = type; }

    virtual Ref<IInteractable> Interactable() const = 0;
    /// Starts the mode's work. It is called just before the mode is switched on.
    virtual void SetInteractable(Ref<IInteractable> interactable) = 0;
    virtual bool Enable() const { return Enabled(); }
    virtual void SetEnable(bool enable) { SetEnabled(enable); }

protected:
    Interaction() = default;
    explicit Interaction(InteractactableType type) : m_Type(type) {}

private:
    InteractactableType m_Type = InteractactableType::ONCE;
};

} // namespace tb
