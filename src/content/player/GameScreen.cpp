/*
 * Assembles the game screen: the look field and stick for touch, then the aim parts and the action
 * buttons. GameScene is added first because the touch controls and the buttons store their objects
 * in it.
 */
#include "content/player/GameScreen.h"

#include "content/ui/Kit.h"
#include "world/player/FirstPersonController.h"
#include "world/player/InputActions.h"
#include "world/screen/GamePlayController.h"
#include "world/screen/LeftTouchCanvas.h"
#include "world/screen/ShownForDevice.h"

namespace tb {
namespace {

// Three objects deep, because three owners show and hide the stick: the device, the modes and the tutorial.
void BuildTouchControls(Object& screen, Veltro::GameScene& scene) {
    // Both singletons used here are components that BuildPlayer adds, which is why the player
    // comes first.
    FirstPersonController& walker = *FirstPersonController::Instance();
    walker.m_LookField = Kit::LookField(screen, "Look");

    Object& touch = Kit::Box(screen, "Touch");
    screen.Add<ShownForDevice>(InputDevice::Touch, touch);
    scene.panelMovePlayer = Kit::Box(touch, "Move");
    const auto stick = Kit::Stick(*scene.panelMovePlayer, "Stick").At(Anchor::kBottomLeft, {48, -48});
    screen.Add<LeftTouchCanvas>().m_Touch = stick;
    walker.m_Joystick = stick;

    InputActions& input = *InputActions::Instance();
    // The stick is wired twice: the walker keeps a reference to it, and each push is passed on to
    // InputActions.
    stick->onMove.Connect(&input, [&input](Vec2 push) { input.OnMove(push); });
}

} // namespace

void BuildGameScreen() {
    Object& screen = Kit::Screen("Game Screen", SortingOrder::kTouchControls);
    Veltro::GameScene& scene = screen.Add<Veltro::GameScene>();
    screen.Add<Veltro::GamePlayController>().gameScene = scene;
    BuildTouchControls(screen, scene);
    BuildAim(screen);
    BuildActionButtons(screen, scene);
}

} // namespace tb
