/*
 * Builds what surrounds the centre of the screen: the dot, the ring for holding, the hint list,
 * two hand badges and a key legend. All of it hangs under one aim object, which PlayerAimCanvas
 * receives, while the managers for hints and keys sit on the screen itself, outside that object.
 * The ring, the hint list and the hands start out of sight and are handed to the components that
 * drive them.
 */
#include "content/player/GameScreen.h"
#include "content/ui/Kit.h"
#include "platform/assets/Assets.h"
#include "world/hints/HintLine.h"
#include "world/hints/HoldingInteractionIndicator.h"
#include "world/hints/InteractionHintsManager.h"
#include "world/player/InputActionName.h"
#include "world/screen/KeyIconManager.h"
#include "world/screen/PlayerAimCanvas.h"
#include "world/screen/ShownForDevice.h"

namespace tb {
namespace {

void BuildHintLine(Object& root) {
    Kit::Widget(root.Add<Image>(Theme::kGlass, Image::kRound)).Row(8, {16, 7, 16, 7});
    Object& keys = Kit::Row(root, "Keys");
    // Only the key cap depends on the device, so it has a row of its own; the text stays on touch
    // too.
    root.Add<ShownForDevice>(InputDevice::KeyboardMouse, keys);
    HintLine& line = root.Add<HintLine>();
    line.m_Key = Kit::KeyCap(keys, "Key", "E", 19);
    line.m_Text = Kit::LocalizedLabel(root, "Text", {}, Theme::kStrong.Sized(19).Colored(kWhite).OneLine());
}

void BuildRing(Object& aim) {
    constexpr float kSize = 64, kWidth = 7;
    const auto track = Kit::Panel(aim, "Hold Ring", kClear, Image::kRound).At(Anchor::kCenter).Size(kSize, kSize);
    track->SetBorder({kWidth, Theme::kGlass});
    // The track is made clear through its group and the fill is hidden as an object, so no ring
    // shows before the indicator acts. Both borders are 7 wide, so that the two rings match.
    track.Group().SetAlpha(0);
    const auto ring = Kit::Panel(track, "Fill", kClear, Image::kRound).Hidden();
    ring->SetBorder({kWidth, Theme::kAccent});
    ring->SetFill(Image::Fill::Radial);

    HoldingInteractionIndicator& indicator = track.Add<HoldingInteractionIndicator>();
    indicator.m_Indicator = ring;
    indicator.m_IndicatorCanvasGroup = track.Group();
    // A fraction from 0 to 1, in spite of the field's name.
    indicator.m_MinHoldingPercentageToShowIndicator =
        Assets::Load("tuning/player.json")["interaction"]["ringFrom"].Float(0, 1);
}

void BuildHints(Object& screen, Object& aim) {
    InteractionHintsManager& hints = screen.Add<InteractionHintsManager>();
    hints.m_InputActionName = InputActionName::Instance();
    hints.m_HintTextPrefab = Template("Hint", BuildHintLine);
    hints.m_HintsWindow =
        Kit::Column(aim, "Hints", 6, Align::Center).At(Anchor::kCenter, {0, 62}).Pivot(Anchor::kTop).Hidden();

    // Two conditions are kept apart: the box follows the device, and each badge has a hidden state
    // of its own. The badges share one spot 62 above the dot, as the hint column starts 62 below
    // it.
    Object& hands = Kit::Box(aim, "Hands");
    aim.Add<ShownForDevice>(InputDevice::Touch, hands);
    const auto hand = [&](std::string name, std::string_view icon) {
        return Kit::Badge(hands, std::move(name), icon, 44, Theme::kGlass).At(Anchor::kCenter, {0, -62}).Hidden();
    };
    hints.m_HintHand = hand("Hand", "pan_tool");
    hints.handStoreStatus = hand("Sign Hand", "touch_app");
}

// In the corner that the stick takes on touch. Below the dot, so that it leaves with the hints.
void BuildKeyLegend(Object& screen, Object& aim) {
    const auto legend = Kit::Panel(aim, "Key Legend", Theme::kGlass, Image::kRound)
                            .At(Anchor::kBottomLeft, {12, -12})
                            .Row(8, {16, 7, 16, 7});
    aim.Add<ShownForDevice>(InputDevice::KeyboardMouse, legend);
    screen.Add<KeyIconManager>().interactionText =
        Kit::Label(legend, "Text", "", Theme::kStrong.Sized(19).Colored(kWhite).OneLine());
}

} // namespace

// The hints hang below the dot's own object, so that they leave the screen with it.
void BuildAim(Object& screen) {
    Object& aim = Kit::Box(screen, "Aim");
    screen.Add<PlayerAimCanvas>().m_AimIndicator = aim;
    Kit::Panel(aim, "Dot", kWhite, Image::kRound).At(Anchor::kCenter).Size(9, 9)->SetBorder({1.5f, Theme::kGlass});
    BuildRing(aim);
    BuildHints(screen, aim);
    BuildKeyLegend(screen, aim);
}

} // namespace tb
