/*
 * Builds one screen that carries the save manager with its error panel and the saving canvas with
 * its indicator. Both notices start hidden, and each component is given the canvas group of its
 * own notice.
 */
#include "content/save/Save.h"

#include "content/ui/Kit.h"
#include "foundation/save/SaveManager.h"
#include "foundation/save/SavingCanvas.h"

namespace tb {
namespace {

// Lets input through to whatever lies beneath, so a notice that appears during play or over a menu
// doesn't swallow presses. The group is returned for the component to keep.
CanvasGroup& Unpressable(const Kit::Widget<Image>& notice) {
    notice.Group().SetBlocksInput(false);
    return notice.Hidden().Group();
}

void AddErrorPanel(Object& screen, SaveManager& save) {
    const auto panel = Kit::Panel(screen, "Error", Theme::kLoss).At(Anchor::kTop, {0, 92}).Row(14, {22, 14});
    Kit::Icon(panel, "Icon", "error_outline", 36, kWhite);
    save.m_ErrorMessage = Kit::LocalizedLabel(panel, "Message", {"Save", "_systemIOExceptionForSaveFile"},
                                              Theme::kStrong.Colored(kWhite));
    save.m_SaveErrorUI = Unpressable(panel);
}

void AddIndicator(Object& screen, SavingCanvas& saving) {
    const auto chip =
        Kit::Panel(screen, "Indicator", Theme::kPrimary).At(Anchor::kBottomRight, {-24, -24}).Row(10, {18, 12});
    Kit::Icon(chip, "Icon", "save", 28, kWhite);
    Kit::Label(chip, "Label", {"Save", "saving"}, Theme::kStrong.Colored(kWhite));
    saving.m_SavingIndicator = Unpressable(chip);
}

} // namespace

void BuildSave() {
    const auto screen = Kit::Screen("Save", SortingOrder::kOverPopups); // over every menu that can save
    AddErrorPanel(screen, screen.Add<SaveManager>());
    AddIndicator(screen, screen.Add<SavingCanvas>());
}

} // namespace tb
