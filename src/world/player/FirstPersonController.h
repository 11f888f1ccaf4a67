#pragma once

#include "platform/scene/SceneSingleton.h"

namespace tb {

class CharacterController;
class InputActions;
class TouchLookField;
class TouchStick;

/// Walks, drops and turns the player's capsule, and pitches the camera. The object's origin is at the feet.
class FirstPersonController final : public SceneSingleton<FirstPersonController> {
public:
    float MoveSpeed = 4;   // metres per second
    float SprintSpeed = 6; // metres per second
    float SpeedChangeRate = 10;
    float JumpHeight = 1.2f;
    float m_Gravity = -15;
    float JumpTimeout = 0.1f;  // seconds after landing before the next jump
    float FallTimeout = 0.15f; // seconds of falling before the fall counts
    float GroundedOffset = -0.14f;
    float GroundedRadius = 0.5f;
    LayerMask GroundLayers;
    Ref<Object> m_CameraTarget; // carries the pitch
    float Sensivity = 40;
    float sensitivityAdjust = 0.5f; // the player's setting
    float rotationThreshold = 0.01f;
    float m_MouseLookScale = 0.4f; // of a mouse pixel against a unit of the look field
    Ref<TouchLookField> m_LookField;
    Ref<TouchStick> m_Joystick;

    bool Grounded = true;
    float XRotation = 0; // the camera's pitch
    Vec2 LockAxis;       // this frame's look delta, with y up
    /// Turning and pitching are allowed.
    bool cameraRotation = true;

    /// Walking and jumping are allowed.
    bool MovementInteraction() const { return _movementInteraction; }
    void SetMovementInteraction(bool allowed) { _movementInteraction = allowed; }
    bool CameraInteraction() const { return _cameraInteraction; }
    void SetCameraInteraction(bool allowed);
    /// A finger is on the look field or the stick.
    bool IsTouchSteering() const;
    /// The turn for one unit of look delta.
    float DegreesPerLookUnit() const;

    void Jump();
    static float ClampAngle(float angle, float min, float max);

private:
    void Start() override;
    void Update() override;

    void ApplyGravity();
    void GroundedCheck();
    void Move();
    float NextSpeed(Vec2 input) const;
    void Look();
    /// The mouse's part of this frame's look delta, with y up.
    Vec2 MouseLook() const;
    void RecoverFromFall();

    Ref<CharacterController> _controller;
    Ref<InputActions> m_InputActions;
    Vec3 m_StartPosition;
    float _speed = 0;
    float _verticalVelocity = -1;
    float _terminalVelocity = 53;
    float _jumpTimeoutDelta = 0;
    float _fallTimeoutDelta = 0;
    float mTimeMove = 0;
    float mTimeRotate = 0;
    bool _movementInteraction = true;
    bool _cameraInteraction = true;
};

} // namespace tb
