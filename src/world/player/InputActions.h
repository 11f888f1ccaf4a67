#pragma once

#include "platform/input/InputAction.h"
#include "platform/scene/SceneSingleton.h"

namespace tb {

/// The latest walking, looking and sprinting input, from the bound actions and the on-screen stick.
class InputActions final : public SceneSingleton<InputActions> {
public:
    bool m_AnalogMovement = false;
    bool m_CursorLocked = true;
    bool m_CursorInputForLook = true;
    float mouseSpeed = 1;

    Signal<> onJump;

    /// x is sideways and y forward.
    Vec2 Move() const { return m_Move; }
    /// The mouse's movement in this frame, in pixels, after the "Look" action's scale and inversion.
    Vec2 Look() const { return m_Look; }
    bool Sprint() const { return m_Sprint; }
    bool AnalogMovement() const { return m_AnalogMovement; }
    bool CursorLocked() const { return m_CursorLocked; }
    bool CursorInputForLook() const { return m_CursorInputForLook; }
    bool IsCurrentDeviceMouse() const;

    void OnMove(const InputContext& context) { MoveInput(context.value); }
    void OnMove(Vec2 moveDir) { MoveInput(Normalized(moveDir)); }
    void OnLook(const InputContext& context);
    void OnLook(Vec2 lookDir);
    void OnJump(const InputContext& context);
    void OnSprint(const InputContext& context);

    void MoveInput(Vec2 move) { m_Move = move; }
    void LookInput(Vec2 look) { m_Look = look; }
    void SprintInput(bool sprint) { m_Sprint = sprint; }
    /// Locks the pointer, or frees it.
    void SetCursorState(bool newState);

private:
    void Start() override;
    void OnEnable() override { SetCursorState(m_CursorLocked); }
    void OnDisable() override { SetCursorState(false); }

    Vec2 m_Move;
    Vec2 m_Look;
    bool m_Sprint = false;
};

} // namespace tb
