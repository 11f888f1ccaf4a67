#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// An area that can be bought: opening it takes its walls away and lays its floor.
class LockedArea : public Component {
public:
    std::vector<Ref<Object>> m_ToBeDisabled;
    std::vector<Ref<Object>> m_ToBeEnabled;
    float m_AnimationHeightDifference = -4; // the world height that things sink to and rise from
    float m_Speed = 2;                      // seconds

    void OpenSection(bool playAnimation);

private:
    Tween MoveTo(Object& object, float height) const;
};

class Section final : public LockedArea {};
class StorageSection final : public LockedArea {};

} // namespace tb
