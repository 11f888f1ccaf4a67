/*
 * Registers three message popups, each as a resource path paired with a function that fills a root
 * object. Such a builder adds the box component to the root, lays out its card and hands the
 * finished widgets to the component's fields. PopupCard is the shared base of the confirm box and
 * of the reward and shop popups, while the waiting boxes build their own screens on the
 * kOverPopups order. BuildFramework registers the message popups and then lets BuildRewards do the
 * rest.
 */
#include "content/framework/Popups.h"

#include "presentation/framework/BoxController.h"
#include "presentation/framework/ConfirmBox.h"
#include "presentation/framework/WaitingBox.h"

namespace tb {

namespace {

// Screens here take their order from one constant and BoxController works with the other, so the
// build stops if the two drift apart.
static_assert(SortingOrder::kPopups == BoxController::kPopupLayer);

class Spinner final : public Component {
    void OnCreate() override {
        // Linear easing keeps the speed even where one turn runs into the next; any other curve
        // would show as a pulse at each loop.
        Tween::Value(Owner(), 0, 360, 1, [this](float angle) { Owner().SetLocalEuler({0, 0, angle}); })
            .SetEase(Ease::Linear)
            .SetLoops(Tween::kForever)
            .OnRealTime();
    }
};

void BuildConfirmBox(Object& root) {
    ConfirmBox& box = root.Add<ConfirmBox>();
    const auto card = PopupCard(box, "", "info", 560);
    // The title is created empty and its Text kept, so that the box can word it later. The path
    // has to match the names Kit::Dialog gives its children.
    box.titleText = card.Owner().Find("Header/Title")->Get<Text>();
    box.closeBtn = Kit::IconButton(*card.Owner().Find("Header"), "Close", "close");
    box.closeBtn->onClick.Connect(&box, &ConfirmBox::Close);
    box.messegerText = Kit::Label(card, "Message", "");
    const auto buttons = Kit::Row(card, "Buttons");
    box.noBtn = Kit::SecondaryButton(buttons, "No", "No").Grow();
    box.yesBtn = Kit::PrimaryButton(buttons, "Yes", "Yes").Grow();
    // The captions are fetched from inside the buttons, so they can be reworded without rebuilding
    // them.
    box.textNo = box.noBtn->Owner().GetInChildren<Text>();
    box.textYes = box.yesBtn->Owner().GetInChildren<Text>();
}

void AddWaitingCard(WaitingOverlay& overlay, Object& parent, float spinnerSize) {
    // The second figure follows the spinner: 28.8 for the large box's 72 and 17.6 for the small
    // one's 44.
    const auto card = Kit::Card(parent, "Card").At(Anchor::kCenter).Column(12, spinnerSize * 0.4f, Align::Center);
    Kit::Icon(card, "Spinner", "autorenew", spinnerSize, Theme::kPrimary).Add<Spinner>();
    overlay.msgText = Kit::Label(card, "Status", "", Theme::kBody.Centered()).MaxSize(420);
    overlay.cancelButton = Kit::SecondaryButton(card, "Cancel", {"Shop", "cancel"}).Hidden();
}

void BuildWaitingBox(Object& root) {
    const auto screen = Kit::Screen(root, SortingOrder::kOverPopups).Hidden();
    WaitingBox& box = root.Add<WaitingBox>();
    box.main = Kit::Modal(screen, "Main");
    AddWaitingCard(box, *box.main, 72);
    box.minimise = Kit::Panel(screen, "Minimised", Theme::kGlass, Image::kRound)
                       .At(Anchor::kBottom, {0, -24})
                       .Size(64, 64)
                       .Hidden();
    Kit::Icon(*box.minimise, "Spinner", "autorenew", 40, kWhite).Add<Spinner>();
}

void BuildWaitingBoxSmall(Object& root) {
    AddWaitingCard(root.Add<WaitingSmallBox>(),
                   Kit::Modal(Kit::Screen(root, SortingOrder::kOverPopups).Hidden(), "Main", kClear), 44);
}

} // namespace

Kit::Widget<Image> PopupCard(BaseBox& box, const Kit::Caption& title, std::string_view icon, float width) {
    const auto screen = Kit::Screen(box.Owner(), SortingOrder::kPopups).Hidden();
    screen.Group();
    const auto card = Kit::Dialog(Kit::Modal(screen, "Modal"), "Card", title, icon, width);
    // Set here so that every popup built on this card has them; the screen above starts hidden and
    // stays so until the box shows it.
    box.isPopup = true;
    box.mainPanel = card;
    return card;
}

void RegisterMessagePopups() {
    Resources::Register("UI/Popups/ConfirmBox", {"ConfirmBox", BuildConfirmBox});
    Resources::Register("UI/Popups/WaitingBox", {"WaitingBox", BuildWaitingBox});
    Resources::Register("UI/Popups/WaitingBoxSmall", {"WaitingBoxSmall", BuildWaitingBoxSmall});
}

void BuildFramework(GameController& game) {
    RegisterMessagePopups();
    BuildRewards(game);
}

} // namespace tb
