/*
 * Walks and turns the player towards a target with the input of the present device: keys and
 * mouse, or two fingers. `GoTo` plans a route and hands its corners to `Approach`, which steers
 * anew in each frame; `Aim` turns in repeated steps until the view is on the target. `m_Keys`,
 * `m_StickOrigin` and `m_LookFinger` record what is held down, so input must be ended through
 * `LetGo` and a frame run after it.
 */
#include "playtest/Walker.h"

#include "platform/core/Application.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/TouchLookField.h"
#include "platform/ui/TouchStick.h"
#include "playtest/Commands.h"
#include "playtest/RoutePlanner.h"
#include "world/player/FirstPersonController.h"

namespace tb {
namespace {

using Kind = InputEvent::Kind;

// Clear of the ids that scripts use.
constexpr int kStickFinger = 90;
constexpr int kLookFinger = 91;

constexpr int kRouteAttempts = 5;
constexpr float kComfortableReach = 0.7f;  // of the ray's length
constexpr float kComfortableLeeway = 0.5f; // metres, so as not to peer round a corner
constexpr float kArrived = 0.05f;          // metres
constexpr int kStuckFrames = 30;
constexpr float kAimed = 0.05f; // degrees
constexpr int kMostTurns = 40;

float PixelsPerUnit(UiElement& element) {
    return element.Frame().ScreenRect().value().Size().x / element.Frame().Size().x;
}

Vec2 PixelsFor(Vec2 degrees, Vec2 degreesPerPixel) {
    if (degreesPerPixel.x == 0 || degreesPerPixel.y == 0)
        throw PlaytestError("The look sensitivity is zero");
    return degrees / degreesPerPixel;
}

} // namespace

Walker::Walker(Playtest& game) : m_Game(game), m_Player(FirstPersonController::Instance()) {
    if (!m_Player)
        throw PlaytestError("This scene has no player");
}

Vec3 Walker::Eye() const { return m_Player->m_CameraTarget->Position(); }

std::vector<Vec3> Walker::PlanRoute(const AimTarget& target) const {
    const float eyeHeight = m_Player->m_CameraTarget->LocalPosition().y;
    // Goes from comfortable to tight: first room to spare, a close spot and a wide view, then
    // nearly the full reach. Only then comes a radius a centimetre smaller than the capsule's, for
    // gaps that the first search rejects.
    for (float margin : {0.04f, -0.01f}) {
        RoutePlanner planner(*m_Player->Get<CharacterController>(), eyeHeight, margin);
        for (const auto& [share, leeway] : {std::pair{kComfortableReach, kComfortableLeeway}, {0.95f, 0.0f}}) {
            if (std::optional<std::vector<Vec3>> route = planner.Plan(target, target.Reach() * share, leeway))
                return std::move(*route);
        }
    }
    throw PlaytestError(fmt::format("There is no way to a spot from which {} can be aimed at", target.Name()));
}

void Walker::GoTo(const AimTarget& target) {
    for (int attempt = 0; attempt < kRouteAttempts; ++attempt) {
        const std::vector<Vec3> route = PlanRoute(target);
        // `all_of` stops at the first corner that is not reached, and counts an empty route as
        // arrived.
        const bool arrived = std::ranges::all_of(route, [this](Vec3 corner) { return Approach(corner); });
        if (!route.empty()) {
            LetGo();
            m_Game.Step();
        }
        if (arrived && target.PointSeenFrom(Eye(), target.Reach()))
            return;
    }
    throw PlaytestError(fmt::format("The player is stuck on the way to {}", target.Name()));
}

bool Walker::WalkTo(Vec3 point) {
    const bool arrived = Approach(point);
    LetGo();
    m_Game.Step();
    return arrived;
}

// Leaves keys or stick held on return, so that `GoTo` passes corners without a halt; the caller
// lets go.
bool Walker::Approach(Vec3 point) {
    float nearest = INFINITY;
    for (int idle = 0; idle < kStuckFrames; ++idle) {
        const float distance = glm::length(Flat(point - Eye()));
        if (distance < kArrived)
            return true;
        // Only a gain of more than 1 cm counts, so jitter against an obstacle does not reset the
        // count, and 30 frames without gain end the walk.
        if (distance < nearest - 0.01f) {
            nearest = distance;
            idle = 0;
        }
        if (!m_Player->MovementInteraction())
            throw PlaytestError("The player cannot walk now");
        Steer(point);
        m_Game.Step();
    }
    return false;
}

void Walker::Steer(Vec3 point) {
    float bearing = TurnTo(point).x;
    if (!IsTouch() && m_Player->cameraRotation && Input::IsPointerCaptured())
        TurnByMouse({bearing, 0}); // the game moves before it turns, so the keys still go by the old heading
    bearing = glm::radians(bearing);
    // The factor 1.3 below splits the circle into eight headings: at 30 degrees (0.65, 1.13)
    // rounds to W and D, at 20 degrees (0.44, 1.22) to W alone.
    const Vec2 direction{std::sin(bearing), std::cos(bearing)};
    if (IsTouch())
        PushStick(direction);
    else
        HoldKeys(glm::round(direction * 1.3f));
}

void Walker::HoldKeys(glm::ivec2 direction) {
    const auto hold = [&](Key key, int axis, int sign) {
        // Posts only changes: going from (0, 1) to (1, 1) presses D and leaves W down. `m_Keys`
        // must keep its old value until all four keys are compared.
        if ((m_Keys[axis] == sign) != (direction[axis] == sign))
            m_Game.SetKey(key, direction[axis] == sign);
    };
    hold(Key::D, 0, 1);
    hold(Key::A, 0, -1);
    hold(Key::W, 1, 1);
    hold(Key::S, 1, -1);
    m_Keys = direction;
}

void Walker::PushStick(Vec2 direction) {
    TouchStick& stick = *m_Player->m_Joystick;
    if (!m_StickOrigin) {
        const std::optional<Rect> area = stick.Frame().VisibleScreenRect();
        if (!area)
            throw PlaytestError("The stick is hidden");
        m_StickOrigin = area->Center();
        m_Game.Finger(kStickFinger, Kind::FingerDown, *m_StickOrigin);
        m_Game.Step(2);
    }
    if (!stick.IsHeld())
        throw PlaytestError("The stick is covered");
    // Measured from the first touch, so pushes do not add up; y is turned round because the
    // screen's points down.
    const Vec2 push = Vec2(direction.x, -direction.y) * stick.m_Travel * PixelsPerUnit(stick);
    m_Game.Finger(kStickFinger, Kind::FingerMove, *m_StickOrigin + push);
}

void Walker::LetGo() {
    HoldKeys({0, 0});
    if (const std::optional<Vec2> at = std::exchange(m_StickOrigin, {}))
        m_Game.Finger(kStickFinger, Kind::FingerUp, *at);
    if (const std::optional<Vec2> at = std::exchange(m_LookFinger, {}))
        m_Game.Finger(kLookFinger, Kind::FingerUp, *at);
}

void Walker::Aim(const AimTarget& target) {
    // Out of reach it can still be looked at.
    constexpr float kAnyDistance = 200;
    std::optional<Vec3> point = target.PointSeenFrom(Eye(), target.Reach());
    if (!point)
        point = target.PointSeenFrom(Eye(), kAnyDistance);
    if (!point)
        throw PlaytestError(fmt::format("{} cannot be seen from where the player stands", target.Name()));
    LookAt(*point);
}

void Walker::LookAt(Vec3 point) {
    // The remaining angle is measured anew each round, so what one turn leaves over, the next
    // takes up.
    for (int turns = 0; glm::length(TurnTo(point)) > kAimed; ++turns) {
        if (!m_Player->cameraRotation || turns == kMostTurns)
            throw PlaytestError("The player cannot turn now");
        if (IsTouch())
            TurnByFinger(TurnTo(point));
        else
            TurnByMouse(TurnTo(point));
        m_Game.Step();
    }
    LetGo();
    m_Game.Step(); // for the game's ray to see it
}

Vec2 Walker::TurnTo(Vec3 point) const {
    const Vec3 way = point - Eye();
    // Yaw runs from +z towards +x, and a point above the eye gives a negative pitch: 1 m up at 1 m
    // distance is -45.
    const float yaw = glm::degrees(std::atan2(way.x, way.z));
    const float pitch = glm::degrees(std::atan2(-way.y, glm::length(Flat(way))));
    return {DeltaAngle(m_Player->Owner().EulerAngles().y, yaw), pitch - m_Player->XRotation};
}

// The mouse's movement passes through the settings of "Look"; the screen's y points down.
void Walker::TurnByMouse(Vec2 degrees) {
    // Puts one pixel through the settings, so that dividing by the result cancels the sensitivity
    // and a possible inversion.
    const Vec2 perPixel = Input::Action("Look").Process({1, -1}) * m_Player->m_MouseLookScale;
    m_Game.MoveMouseBy(PixelsFor(degrees, perPixel * m_Player->DegreesPerLookUnit()));
}

void Walker::TurnByFinger(Vec2 degrees) {
    const Vec2 screen = Application::Current().screenSize;
    if (!m_LookFinger) {
        m_LookFinger = screen * Vec2(0.55f, 0.45f);
        m_Game.Finger(kLookFinger, Kind::FingerDown, *m_LookFinger);
        m_Game.Step(2);
        // A stroke first, or a slight turn would count as a tap on whatever lies under the finger.
        m_LookFinger->x += screen.y / 16;
        // The wanted turn is not made yet; `LookAt` measures again after this stroke.
        return m_Game.Finger(kLookFinger, Kind::FingerMove, *m_LookFinger);
    }
    const Vec2 perPixel{m_Player->DegreesPerLookUnit() / PixelsPerUnit(*m_Player->m_LookField)};
    const Vec2 wanted = *m_LookFinger + PixelsFor(degrees, perPixel);
    m_LookFinger = glm::clamp(wanted, Vec2(1), screen - 1.0f);
    m_Game.Finger(kLookFinger, Kind::FingerMove, *m_LookFinger);
    // At the screen's edge the finger is lifted after its move has been taken in, and the next
    // call sets it down anew for the rest.
    if (*m_LookFinger != wanted) {
        m_Game.Step();
        LetGo();
    }
}

Json GotoCommand(Playtest& game, std::string_view path) {
    // Throws when the scene has no player, as does `Find` for an unknown path.
    Walker walker(game);
    walker.GoTo(AimTarget(Playtest::Find(path)));
    return {};
}

Json AimCommand(Playtest& game, std::string_view path) {
    Walker walker(game);
    walker.Aim(AimTarget(Playtest::Find(path)));
    return {};
}

} // namespace tb
