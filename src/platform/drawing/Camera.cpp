/*
 * Chooses the live view among the enabled ones, blends the picture towards it and converts between
 * screen and world. Enabling, disabling and a priority change on a running view lead to Choose,
 * which stores where the picture stands and when the blend began. Current works the blend out
 * afresh on each call, so it follows a live view that moves.
 */
#include "platform/drawing/Camera.h"

#include "platform/core/Application.h"
#include "platform/core/RunLocal.h"
#include "platform/core/Time.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace tb {
namespace {

float HalfHeight(float fieldOfView) { return std::tan(glm::radians(fieldOfView) / 2); }
// At least one pixel each way, so an empty screen does not divide by zero.
float Aspect(Vec2 size) { return std::max(size.x, 1.0f) / std::max(size.y, 1.0f); }

Camera SeenFrom(const ViewCamera& view, Vec2 screenSize) {
    // A fit aspect of 1.5 on a screen of 0.75 gives a widening of 2. That doubles the tangent of
    // the half angle, so 60 degrees become about 98.
    const float widening = view.m_FitAspect / Aspect(screenSize);
    const float fieldOfView =
        widening > 1 ? glm::degrees(2 * std::atan(HalfHeight(view.m_FieldOfView) * widening)) : view.m_FieldOfView;
    return {view.Owner().Position(), view.Owner().Rotation(), fieldOfView, screenSize,
            view.m_Orthographic ? view.m_OrthographicSize : 0};
}

/// Chooses the live view and blends to it.
struct Director {
    std::vector<Ref<ViewCamera>> views; // in the order they were enabled
    Ref<ViewCamera> live;
    Ref<ViewCamera> lastLive;
    Camera from;
    double blendStart = 0;
    float blendTime = 0;
    long cutFrame = -1;

    // Runs on real time, so a blend goes on while game time is suspended.
    float Progress() const { return blendTime > 0 ? Clamp01(float(Time::RealNow() - blendStart) / blendTime) : 1; }

    Camera Current() const {
        const Vec2 screenSize = Application::Current().screenSize;
        // With no view left the picture rests where Choose stored it.
        if (!live)
            return {from.position, from.rotation, from.fieldOfView, screenSize};
        const Camera to = SeenFrom(*live, screenSize);
        const float t = glm::smoothstep(0.0f, 1.0f, Progress());
        if (t >= 1)
            return to;
        return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t),
                Lerp(from.fieldOfView, to.fieldOfView, t), screenSize};
    }

    void Choose() {
        Ref<ViewCamera> best;
        for (const Ref<ViewCamera>& view : views) {
            // The list is in order of enabling, so `>=` lets the later of two equals win: of
            // priorities 5, 10 and 10 the third is taken.
            if (!best || view->Priority() >= best->Priority())
                best = view;
        }
        if (best == live)
            return;
        // This must come before `live` and the blend times change, because Current reads them. A
        // switch halfway through a blend then starts from the halfway picture and does not jump.
        from = Current();
        live = best;
        if (!live)
            return;
        // A new scene opens on its view, however many are enabled as it is built.
        if (!std::exchange(lastLive, live))
            cutFrame = Time::FrameCount();
        blendStart = Time::RealNow();
        blendTime = cutFrame == Time::FrameCount() ? 0 : live->m_BlendTime;
    }
};

} // namespace

Camera Camera::Main() { return RunLocal<Director>().Current(); }
bool Camera::IsBlending() { return RunLocal<Director>().Progress() < 1; }

Ray Camera::ScreenToRay(Vec2 point) const {
    // The centre gives (0, 0) and the top edge y = 1, since pixels count downwards. Both axes are
    // divided by the height, so at 1280 by 720 the right edge is at about 1.78.
    const Vec2 offset = (point * 2.0f - screenSize) / std::max(screenSize.y, 1.0f) * Vec2(1, -1);
    if (orthographicSize > 0)
        return {position + rotation * Vec3(offset * orthographicSize, 0), Forward()};
    return {position, rotation * glm::normalize(Vec3(offset * HalfHeight(fieldOfView), 1))};
}

std::optional<Vec2> Camera::WorldToScreen(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - position);
    // A depth at or near zero would blow up the perspective division below.
    if (local.z <= 1e-4f)
        return std::nullopt;
    const float halfHeight = orthographicSize > 0 ? orthographicSize : local.z * HalfHeight(fieldOfView);
    return (Vec2(local.x, -local.y) / halfHeight * screenSize.y + screenSize) * 0.5f;
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = Vec2(Aspect(screenSize), 1) * orthographicSize;
    const Mat4 projection = orthographicSize > 0
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, kNear, kFar)
                                : glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(screenSize), kNear, kFar);
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

Ref<ViewCamera> ViewCamera::Live() { return RunLocal<Director>().live; }

void ViewCamera::SetPriority(int priority) {
    m_Priority = priority;
    // A view that is not running needs no choice now, because OnEnable makes one.
    if (IsRunning())
        RunLocal<Director>().Choose();
}

void ViewCamera::OnEnable() {
    Director& director = RunLocal<Director>();
    director.views.emplace_back(this);
    director.Choose();
}

void ViewCamera::OnDisable() {
    Director& director = RunLocal<Director>();
    std::erase(director.views, Ref<ViewCamera>(this));
    director.Choose();
}

} // namespace tb
