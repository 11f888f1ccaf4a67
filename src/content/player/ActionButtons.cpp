/*
 * Builds the on-screen action buttons from one table of designs. For each row a panel with icon,
 * label and key cap is made in the bottom right corner, and the finished InteractButton is stored
 * in the GameScene field that the row names. The scene must therefore exist before the buttons are
 * built.
 */
#include "content/player/GameScreen.h"
#include "content/ui/Kit.h"
#include "world/hints/InteractionHintsManager.h"
#include "world/screen/GameScene.h"
#include "world/screen/ShownForDevice.h"

namespace tb {
namespace {

using Veltro::GameScene;
using Veltro::InteractButton;

constexpr Vec2 kSize{236, 68};
constexpr float kMargin = 28;

/// Each button keeps its place under the thumb, and shares it only with buttons that never show at the same time.
struct Design {
    // A pointer to member lets one loop fill differently named fields of the scene.
    Ref<InteractButton> GameScene::* field;
    const char* name;
    const char* icon;
    const char* label;
    const char* action;
    glm::ivec2 cell;                             // counted from the bottom right corner
    Color color = Theme::kGlass.WithAlpha(0.9f); // it must read over a shelf full of labels
};

// Rows without a colour at the end keep the glass default of Design. Rows with the same cell lie
// on the same spot, such as Take, Hold, Rotate and Sell on {1, 0}, so check who else uses a cell
// before adding to it.
constexpr Design kDesigns[] = {
    {&GameScene::UseBtn, "Use", "touch_app", "_use", "Use", {0, 0}, Theme::kPrimary},
    {&GameScene::PlaceBtn, "Place", "file_upload", "_place", "Use", {0, 0}, Theme::kPrimary},
    {&GameScene::SetPriceBtn, "Set Price", "sell", "_setPrice", "Interaction", {0, 0}, Theme::kPrimary},
    {&GameScene::LeaveCheckOutBtn, "Leave Checkout", "logout", "_leave", "Cancel", {0, 0}, Theme::kDanger},
    {&GameScene::LeaveComputerBtn, "Leave Computer", "logout", "_leave", "Cancel", {0, 0}, Theme::kDanger},
    {&GameScene::TakeBtn, "Take", "file_download", "_take", "Take", {1, 0}},
    {&GameScene::HoldBtn, "Hold", "open_with", "_carryHold", "Use", {1, 0}},
    {&GameScene::RotateBtn, "Rotate", "rotate_right", "_rotate", "Scroll", {1, 0}},
    {&GameScene::ThrowBtn, "Throw", "redo", "_throw", "Throw", {0, 1}},
    {&GameScene::PackBtn, "Pack", "inventory_2", "_pack", "Close", {0, 1}},
    {&GameScene::DropBtn, "Drop", "vertical_align_bottom", "_drop", "Drop", {0, 2}},
    {&GameScene::CancelBtn, "Cancel", "close", "_cancel", "Cancel", {0, 2}},
    {&GameScene::OpenCloseBtn, "Open Close", "swap_horiz", "_openCheckout", "OpenClose", {0, 2}},
    {&GameScene::SellBtn, "Sell", "attach_money", "_sell", "Sell", {1, 0}},
};

InteractButton& BuildButton(Object& parent, const Design& design) {
    // The sign is flipped because the offset runs from the corner inwards, left and up. Cell {0,
    // 0} gives {-28, -28}; cell {0, 2} lies two button heights and two gaps higher, at y = -(28 +
    // 2 * (68 + gap)).
    const Vec2 offset = -(kMargin + Vec2(design.cell) * (kSize + Theme::kGap));
    const auto face = Kit::Panel(parent, design.name, design.color, Theme::kCardRadius)
                          .At(Anchor::kBottomRight, offset)
                          .Size(kSize.x, kSize.y)
                          .Row(10, {16, 6, 14, 6});
    face->SetBorder({2, kWhite.WithAlpha(0.35f)});

    InteractButton& button = face.Add<InteractButton>();
    button.m_LabelKey = design.label;
    button.m_ActionName = design.action;
    Kit::Icon(face, "Icon", design.icon, 30, kWhite);
    // The height of 68 - 12 = 56 is what the row's padding of 6 above and below leaves.
    button.m_Label = Kit::LocalizedLabel(face, "Label", {InteractionHintsManager::kTable, design.label},
                                         Theme::kStrong.Sized(20).Colored(kWhite))
                         .Height(kSize.y - 12)
                         .Grow();
    button.m_Key = Kit::KeyCap(face, "Key", "E", 19);
    face.Add<ShownForDevice>(InputDevice::KeyboardMouse, button.m_Key->Owner());
    return button;
}

} // namespace

void BuildActionButtons(Object& screen, GameScene& scene) {
    Object& buttons = Kit::Box(screen, "Buttons");
    for (const Design& design : kDesigns)
        scene.*design.field = BuildButton(buttons, design);
}

} // namespace tb
