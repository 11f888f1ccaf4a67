/*
 * Opens a locked area, either at once or with tweens that sink the old objects and raise the new
 * ones.
 */
#include "world/sections/Section.h"

namespace tb {

void LockedArea::OpenSection(bool playAnimation) {
    for (const Ref<Object>& object : m_ToBeDisabled) {
        if (playAnimation)
            MoveTo(*object, m_AnimationHeightDifference).OnComplete([object] { object->SetActive(false); });
        else
            object->SetActive(false);
    }
    for (const Ref<Object>& object : m_ToBeEnabled) {
        if (playAnimation) {
            // Read before the move below, which overwrites the height that the object has to come
            // back to.
            const Vec3 home = object->Position();
            object->SetPosition(Flat(home) + kUp * m_AnimationHeightDifference);
            MoveTo(*object, home.y);
        }
        object->SetActive(true);
    }
}

Tween LockedArea::MoveTo(Object& object, float height) const {
    return object.TweenPosition(Flat(object.Position()) + kUp * height, m_Speed).SetEase(Ease::InOutQuad);
}

} // namespace tb
