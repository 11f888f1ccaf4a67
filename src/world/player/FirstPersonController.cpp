/*
 * Moves and turns the player once per frame. Each update adjusts the vertical speed by the ground
 * state of the frame before, tests the ground again, then walks and looks if these are allowed.
 * _verticalVelocity ties the steps together: jumping, gravity, landing and the rescue from a fall
 * set it, and Move turns it into motion. Jumps arrive by signal, while walking and looking are
 * read anew each frame.
 */
#include "world/player/FirstPersonController.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/ui/TouchLookField.h"
#include "platform/ui/TouchStick.h"
#include "presentation/onboarding/OnboardingManager.h"
#include "world/player/InputActions.h"
#include "world/player/PlayerController.h"

namespace tb {
namespace {

// A look delta is already a distance, so it is scaled by a fixed frame time: the same drag turns as far at any rate.
constexpr float kLookFrameTime = 1.0f / 60;
constexpr float kSpeedTolerance = 0.1f;
constexpr float kNoInput = 1e-10f;        // a squared length
constexpr float kTutorialPractice = 0.5f; // seconds of walking or looking
constexpr int kTutorialLookStep = -1;
constexpr float kBelowTheWorld = -10;

} // namespace

void FirstPersonController::Start() {
    _controller = Get<CharacterController>();
    m_InputActions = InputActions::Instance();
    m_StartPosition = Owner().Position();
    _jumpTimeoutDelta = JumpTimeout;
    _fallTimeoutDelta = FallTimeout;
    m_InputActions->onJump.Connect(this, &FirstPersonController::Jump);
    // The camera argument is ignored here: this signal stops walking and jumping, while looking
    // depends on cameraRotation.
    PlayerController::Instance()->onControllerEnabled.Connect(
        this, [this](bool enabled, bool) { _movementInteraction = enabled; });
}

void FirstPersonController::Update() {
    // Look does not scale with the frame time, so without this return the camera would still turn
    // while game time stands still.
    if (Time::Delta() == 0)
        return;
    ApplyGravity();
    GroundedCheck();
    if (_movementInteraction)
        Move();
    if (cameraRotation)
        Look();
    RecoverFromFall();
}

void FirstPersonController::SetCameraInteraction(bool allowed) {
    _cameraInteraction = allowed;
    if (allowed)
        Log::Info("da set true");
}

bool FirstPersonController::IsTouchSteering() const { return m_LookField->IsHeld() || m_Joystick->IsHeld(); }

// At the defaults 40 * 0.5 / 60 gives a third of a degree per unit.
float FirstPersonController::DegreesPerLookUnit() const { return Sensivity * sensitivityAdjust * kLookFrameTime; }

void FirstPersonController::Jump() {
    // The launch speed that gravity uses up at JumpHeight: the root of 1.2 * -2 * -15 is 6 metres
    // per second. m_Gravity must be negative, or the root has no real value.
    if (Grounded && _jumpTimeoutDelta <= 0 && _movementInteraction)
        _verticalVelocity = std::sqrt(JumpHeight * -2 * m_Gravity);
}

// Shifts by one full turn at most before clamping, so 400 counts as 40.
float FirstPersonController::ClampAngle(float angle, float min, float max) {
    if (angle < -360)
        angle += 360;
    if (angle > 360)
        angle -= 360;
    return std::clamp(angle, min, max);
}

void FirstPersonController::ApplyGravity() {
    if (Grounded) {
        _fallTimeoutDelta = FallTimeout;
        if (_jumpTimeoutDelta >= 0)
            _jumpTimeoutDelta -= Time::Delta();
        return;
    }
    // Refilled on every frame in the air, so the wait before the next jump starts at landing.
    _jumpTimeoutDelta = JumpTimeout;
    if (_fallTimeoutDelta >= 0)
        _fallTimeoutDelta -= Time::Delta();
    _verticalVelocity = std::max(_verticalVelocity + m_Gravity * Time::Delta(), -_terminalVelocity);
    if (_verticalVelocity > 0 && _controller->Velocity().y <= 0)
        _verticalVelocity = 0; // the head hit something
}

void FirstPersonController::GroundedCheck() {
    // The negative offset lifts the centre 0.14 above the feet, so the sphere reaches 0.36 below
    // them.
    const bool grounded = Physics::CheckSphere(Owner().Position() - kUp * GroundedOffset, GroundedRadius, GroundLayers);
    // Only a landing resets the speed. The sphere still touches the ground just after take-off, so
    // a reset on each grounded frame would cancel the jump.
    if (grounded && !Grounded)
        _verticalVelocity = -1;
    Grounded = grounded;
}

float FirstPersonController::NextSpeed(Vec2 input) const {
    const float wanted = m_InputActions->Sprint() ? SprintSpeed : MoveSpeed;
    const float target = SquaredLength(input) < kNoInput ? 0 : wanted;
    // Measured from the controller rather than taken from _speed, so a player held up by a wall
    // has to speed up again.
    const float current = glm::length(Flat(_controller->Velocity()));
    if (std::abs(current - target) <= kSpeedTolerance)
        return target;
    const float inputFactor = m_InputActions->AnalogMovement() ? glm::length(input) : 1;
    // Covers part of the gap each frame, rounded to thousandths: from rest at 60 frames a second,
    // walking gives 4 * 10 / 60, or 0.667. The tolerance above ends the approach.
    return float(RoundToInt(Lerp(current, target * inputFactor, Time::Delta() * SpeedChangeRate) * 1000)) / 1000;
}

void FirstPersonController::Move() {
    const Vec2 input = m_InputActions->Move();
    _speed = NextSpeed(input);

    Vec3 direction;
    if (SquaredLength(input) >= kNoInput) {
        direction = Normalized(Owner().Right() * input.x + Owner().Forward() * input.y);
        mTimeMove += Time::Delta();
    }
    _controller->Move((direction * _speed + kUp * _verticalVelocity) * Time::Delta());

    // mTimeMove adds up over separate walks, so the practice need not be in one go.
    if (std::abs(_speed) > 1 && mTimeMove > kTutorialPractice)
        OnboardingManager::AdvanceFrom(OnboardingManager::kWalk, 0.5f);
}

void FirstPersonController::Look() {
    LockAxis = m_LookField->Delta() + MouseLook();
    if (SquaredLength(LockAxis) < kNoInput)
        return;

    const Vec2 turn = LockAxis * DegreesPerLookUnit();
    XRotation = std::clamp(XRotation - turn.y, -90.0f, 90.0f); // a positive pitch looks down
    // The pitch goes to the camera target and the yaw to the body, so looking up or down does not
    // tilt the walking direction.
    m_CameraTarget->SetLocalEuler({XRotation, 0, 0});
    Owner().SetRotation(glm::normalize(Yaw(turn.x) * Owner().Rotation()));

    mTimeRotate += Time::Delta();
    // Both sides contain sensitivityAdjust, so the player's setting cancels out: at the defaults a
    // delta above 0.015 on either axis counts.
    if (mTimeRotate > kTutorialPractice &&
        std::max(std::abs(turn.x), std::abs(turn.y)) > rotationThreshold * sensitivityAdjust)
        OnboardingManager::AdvanceFrom(kTutorialLookStep, 0.5f);
}

// Only the mouse goes through "Look", which the settings scale and invert. Uninverted, its y comes out pointing down,
// the way pitch counts, so it is turned to point up like the look field's.
Vec2 FirstPersonController::MouseLook() const {
    if (!Input::IsPointerCaptured())
        return {};
    const Vec2 mouse = m_InputActions->Look() * m_MouseLookScale;
    return {mouse.x, -mouse.y};
}

void FirstPersonController::RecoverFromFall() {
    if (Owner().Position().y > kBelowTheWorld)
        return;
    Owner().SetPosition(m_StartPosition);
    // Drops the speed gathered in the fall, which would otherwise carry on at the start position.
    _verticalVelocity = -1;
}

} // namespace tb
