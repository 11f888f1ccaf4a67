/*
 * Performs single actions as a player would, by finger or by mouse and keys. Press chooses the
 * way: a captured mouse turns the player towards a collider or uses the key shown on an action
 * button, and otherwise a screen point is worked out and pressed. Before such a press, the game's
 * own UI and ray lookups say what lies at the point, so that a hidden, covered or disabled thing
 * throws instead. HoldUntil serves timed holds, and Act is the same without a condition.
 */
#include "playtest/Hands.h"

#include "foundation/helpers/Extensions.h"
#include "platform/drawing/Camera.h"
#include "platform/input/ColliderButtonSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "playtest/ScrollTo.h"
#include "playtest/Walker.h"
#include "world/screen/InteractButton.h"

namespace tb {
namespace {

constexpr int kThumb = 92;

Object& ButtonNamed(std::string_view name) { return Playtest::Find("Game Screen/Buttons/" + std::string(name)); }

// Works back from the cap: finds an action whose display text turns into the same sprite text, and
// takes its first binding to a key. A matching action without a key binding is passed over and the
// search goes on.
Key KeyShownOn(const Veltro::InteractButton& button) {
    for (const InputAction& action : InputSystem::Instance().Actions()) {
        if (button.m_Key->Value() != Extensions::ToSprite(action.DisplayText()))
            continue;
        for (const InputAction::Binding& binding : action.Bindings()) {
            if (binding.source == InputAction::Binding::Source::Key)
                return binding.key;
        }
    }
    throw PlaytestError("No key presses " + button.Owner().Path());
}

bool RayFinds(const Collider& collider, Vec2 pixel) {
    // A collider button is looked up through its own system. Anything else must be the first hit
    // of a ray that sees the default layer and the collider's own, so things on the default layer
    // can hide it.
    if (const Ref<ColliderButton> button = collider.Get<ColliderButton>())
        return ColliderButtonSystem::ButtonAt(pixel) == button;
    const auto hit =
        Physics::Raycast(Camera::Main().ScreenToRay(pixel), Camera::kFar, {Layer::Default, collider.Owner().Layer()});
    return hit && &hit->collider->Owner() == &collider.Owner();
}

} // namespace

void Hands::Face(Object& object) {
    Walker walker(m_Game);
    walker.GoTo(AimTarget(object));
    // Builds the target anew, since the walk may have changed which ray the game casts, and a
    // target settles that at construction.
    walker.Aim(AimTarget(object));
}

bool Hands::Shows(std::string_view button) { return ButtonNamed(button).ActiveInHierarchy(); }

void Hands::Act(std::string_view button, float seconds) {
    // The condition never holds, so the button stays pressed for the full time.
    HoldUntil(button, [] { return false; }, seconds);
}

void Hands::HoldUntil(std::string_view name, const std::function<bool()>& done, float seconds) {
    if (!Shows(name))
        throw PlaytestError(fmt::format("The button \"{}\" is not showing", name));
    Veltro::InteractButton& button = *ButtonNamed(name).Get<Veltro::InteractButton>();
    if (IsTouch()) {
        // Worked out once and used for the release too, so the finger lifts where it went down
        // even if the button hides meanwhile.
        const Vec2 center = button.Frame().ScreenRect().value().Center();
        m_Game.Finger(kThumb, InputEvent::Kind::FingerDown, center);
        m_Game.Step(2);
        m_Game.StepUntil(done, seconds);
        m_Game.Finger(kThumb, InputEvent::Kind::FingerUp, center);
    } else {
        const Key key = KeyShownOn(button);
        m_Game.SetKey(key, true);
        m_Game.Step();
        // Running out of time is no error here: the key is released either way, and the caller
        // must check the outcome.
        m_Game.StepUntil(done, seconds);
        m_Game.SetKey(key, false);
    }
    m_Game.Step(2);
}

bool Hands::IsEnabled(UiRect& control) {
    const Ref<Control> widget = control.Get<Control>();
    const Ref<Canvas> canvas = control.RootCanvas();
    // A control without a widget, such as a label, can still be enabled. One without a canvas
    // cannot, and a canvas in the world must itself be interactive.
    return (!widget || widget->Interactable()) && control.Placed().interactable && control.Placed().takesInput &&
           canvas && (!canvas->IsInWorld() || canvas->IsInteractive());
}

void Hands::Press(Object& object) {
    if (!object.ActiveInHierarchy())
        throw PlaytestError(object.Path() + " is hidden");
    const bool captured = !IsTouch() && Input::IsPointerCaptured();
    // The collider wins when an object has both, so it is pressed in the world and not as UI.
    const Ref<UiRect> control = object.Get<Collider>() ? nullptr : object.Get<UiRect>();
    if (!control) {
        if (captured)
            Walker(m_Game).Aim(AimTarget(object));
        return m_Game.PressAt(captured ? Input::PointerPosition() : PointOnCollider(object));
    }

    // Scrolling comes before the point is worked out, because it moves the control.
    if (!captured)
        ScrollTo(m_Game, *control);
    const Vec2 point = PointOnControl(*control);
    if (!captured)
        m_Game.PressAt(point);
    else if (object.Get<Veltro::InteractButton>())
        Act(object.Name());
    else
        throw PlaytestError("The mouse is captured, and cannot point at " + object.Path());
}

Vec2 Hands::PointOnControl(UiRect& control) const {
    const std::string path = control.Owner().Path();
    const std::optional<Rect> rect = control.VisibleScreenRect();
    if (!rect)
        throw PlaytestError(path + " is hidden");
    if (!IsEnabled(control))
        throw PlaytestError(path + " is disabled");
    // Asks what a press at the centre would really reach, since a visible and enabled control can
    // still lie under another. A hit on one of its own children counts as the control.
    const Ref<UiRect> target = UiSystem::Instance().TargetAt(rect->Center(), IsTouch() ? kThumb : PointerEvent::kMouse);
    if (!target)
        throw PlaytestError(path + " takes no presses");
    // A label counts as the button that it lies on.
    const Ref<IPointerHandler> handler = control.Owner().GetInParents<IPointerHandler>();
    if (!target->Owner().IsWithin(control.Owner()) && (!handler || handler != target->Get<IPointerHandler>()))
        throw PlaytestError(path + " is covered by " + target->Owner().Path());
    return rect->Center();
}

Vec2 Hands::PointOnCollider(const Object& object) const {
    const Camera camera = Camera::Main();
    // Takes the first sample point that is on screen, clear of the UI and found by the ray, so a
    // partly covered object can still be pressed.
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
        for (Vec3 point : AimTarget::PointsIn(*collider)) {
            const std::optional<Vec2> pixel = camera.WorldToScreen(point);
            if (pixel && Rect{{}, camera.screenSize}.Contains(*pixel) && !UiSystem::Instance().IsOver(*pixel) &&
                RayFinds(*collider, *pixel))
                return *pixel;
        }
    }
    throw PlaytestError(object.Path() + " is off the screen, covered, out of reach or disabled");
}

} // namespace tb
