#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace tb {

/// What the player sees through, at one moment. Screen points are pixels from the top left.
struct Camera {
    static constexpr float kNear = 0.05f;
    static constexpr float kFar = 250;

    Vec3 position;
    Quat rotation;
    float fieldOfView = 60; // vertical, in degrees
    Vec2 screenSize{1280, 720};
    float orthographicSize = 0; // half the height that is seen, in metres; 0 for a perspective view

    /// The live `ViewCamera` as it stands right now, or the blend on the way to it. Works with nothing drawing.
    static Camera Main();
    static bool IsBlending();

    Vec3 Forward() const { return rotation * kForward; }
    Ray CenterRay() const { return {position, Forward()}; }
    Ray ScreenToRay(Vec2 point) const;
    /// Nothing for a point behind the camera; it may lie off the screen.
    std::optional<Vec2> WorldToScreen(Vec3 point) const;
    /// From world to clip space.
    Mat4 ViewProjection() const;
};

/// A place to look from, along its object's forward axis. Of the enabled ones the highest priority is live, and of
/// equals the one enabled last.
class ViewCamera final : public Component {
public:
    float m_FieldOfView = 60;  // vertical, in degrees
    float m_BlendTime = 0.35f; // real seconds that the main camera takes to get here; 0 cuts
    /// On a screen narrower than this the view widens, so that what is seen at this aspect still fits. 0 never widens.
    float m_FitAspect = 0;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5; // half the height that is seen, in metres

    static Ref<ViewCamera> Live();

    int Priority() const { return m_Priority; }
    void SetPriority(int priority);
    bool IsLive() const { return Live().Get() == this; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_Priority = 0;
};

} // namespace tb
