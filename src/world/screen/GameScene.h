#pragma once

#include "platform/scene/Component.h"
#include "world/screen/InteractButton.h"
#include "world/screen/InteractButtonType.h"

namespace tb {
class MoneyCheckOutPanel;
class VisaPanel;
} // namespace tb

namespace tb::Veltro {

/// The screen layer of play: the movement stick, the payment panels, and the action buttons that the modes show.
class GameScene final : public Component {
public:
    using Action = std::function<void()>;

    Ref<Object> panelMovePlayer;
    Ref<MoneyCheckOutPanel> moneyCheckOutPanel;
    Ref<VisaPanel> visaPanel;
    Ref<InteractButton> LeaveCheckOutBtn, ThrowBtn, PlaceBtn, TakeBtn, SellBtn, SetPriceBtn, LeaveComputerBtn,
        RotateBtn;
    Ref<InteractButton> UseBtn, HoldBtn, DropBtn, PackBtn, OpenCloseBtn, CancelBtn;

    /// The one that `GamePlayController` holds.
    static GameScene& Current();

    void Init();
    /// Either action may be empty.
    void SetActiveBtnInteract(InteractButtonType type, bool isActive, Action actionPointDown, Action actionPointUp);
    /// Shows a button that does what its key does: it calls the matching handler of `PlayerInteraction`. The label is
    /// an entry key of the string table "Hints"; without one the button keeps its usual label.
    void ShowButton(InteractButtonType type, std::string_view label = {});
    void HideButton(InteractButtonType type);
    /// Shows these as `ShowButton` does, and hides all others.
    void ShowOnly(std::initializer_list<InteractButtonType> types);
    void CloseAllBtnsInteract();
    void SetActiveMovePanel(bool isActive);
    /// Empty for `None` and for unknown values.
    Ref<InteractButton> ButtonOf(InteractButtonType type) const;

private:
    void LateUpdate() override;
};

} // namespace tb::Veltro
