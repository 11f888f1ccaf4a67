/*
 * Keeps a tutorial arrow beside whatever PointAt last chose. LateUpdate picks the way each frame:
 * a target with a UiRect is followed by its visible rectangle, another by projecting its position
 * plus the offset. Both ways end in Show, which moves the owner to the screen point and sets the
 * arrow back from it.
 */
#include "presentation/onboarding/TutorialPointer.h"

#include "platform/core/Time.h"
#include "platform/drawing/Camera.h"
#include "platform/ui/UiRect.h"

namespace tb {
namespace {

constexpr Vec2 kDown{0, 1};
constexpr Vec2 kInView{0.46f, 0.38f}; // shares of the screen, from its middle
constexpr Vec2 kOrbit{0.24f, 0.3f};
constexpr float kStandOff = 44; // canvas units from the spot to the arrow's middle
constexpr float kBob = 7;
constexpr float kBobRate = 6; // radians a second

} // namespace

void TutorialPointer::PointAt(Ref<Object> target, Vec3 offset) {
    m_Target = target;
    m_Control = target ? target->Get<UiRect>() : nullptr;
    m_Offset = offset;
    m_Arrow->SetActive(false);
}

void TutorialPointer::LateUpdate() {
    if (!m_Target || !m_Target->ActiveInHierarchy())
        m_Arrow->SetActive(false);
    else if (m_Control)
        FollowControl();
    else
        FollowThing();
}

void TutorialPointer::FollowControl() {
    if (const std::optional<Rect> area = m_Control->VisibleScreenRect())
        Show({area->Center().x, area->min.y}, kDown);
    else
        m_Arrow->SetActive(false);
}

void TutorialPointer::FollowThing() {
    const Camera camera = Camera::Main();
    const Vec3 spot = m_Target->Position() + m_Offset;
    const std::optional<Vec2> pixel = camera.WorldToScreen(spot);
    if (pixel) {
        const Vec2 away = glm::abs(*pixel / camera.screenSize - 0.5f);
        if (away.x < kInView.x && away.y < kInView.y)
            return Show(*pixel, kDown);
    }
    const Vec3 seen = glm::inverse(camera.rotation) * (spot - camera.position);
    // Screen y grows downwards, hence the minus. With no pixel only the side counts: seen.x of -3
    // gives (-1, 0), which puts the spot at 0.5 - 0.24 = 0.26 of the width.
    const Vec2 direction = pixel ? Normalized(Vec2(seen.x, -seen.y)) : Vec2(seen.x < 0 ? -1 : 1, 0);
    Show(camera.screenSize * (0.5f + direction * kOrbit), direction);
}

void TutorialPointer::Show(Vec2 pixel, Vec2 direction) {
    UiRect::Of(Owner()).MoveToScreenPoint(pixel);
    const float back = kStandOff + kBob * float(std::sin(Time::RealNow() * kBobRate));
    m_Arrow->SetActive(true);
    m_Arrow->SetLocalPosition(Vec3(-direction * back, 0));
    // Zero degrees is the rest pose, for (0, 1); pointing right, (1, 0), gives atan2(-1, 0), or
    // -90 degrees.
    m_Arrow->SetLocalEuler({0, 0, glm::degrees(std::atan2(-direction.x, direction.y))});
}

} // namespace tb
