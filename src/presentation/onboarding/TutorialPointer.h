#pragma once

#include "platform/scene/Component.h"

namespace tb {

class UiRect;

/// An arrow on the screen that bobs over a thing in the world or over a control. While the thing is out of view, the
/// arrow shows which way to turn.
class TutorialPointer final : public Component {
public:
    Ref<Object> m_Arrow; // points down at rest; its parent is put on the spot

    /// Hides when there is no target.
    void PointAt(Ref<Object> target, Vec3 offset = {});
    Ref<Object> Target() const { return m_Target; }

private:
    void LateUpdate() override;
    void FollowControl();
    void FollowThing();
    void Show(Vec2 pixel, Vec2 direction);

    Ref<Object> m_Target;
    Ref<UiRect> m_Control;
    Vec3 m_Offset;
};

} // namespace tb
