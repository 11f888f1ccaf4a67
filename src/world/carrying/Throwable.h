#pragma once

#include "platform/scene/Component.h"

namespace tb {

class RigidBody;

/// Gives a carried object its throw. The forces are impulses, in newton seconds.
class Throwable final : public Component {
public:
    float m_ForceForwards = 0;
    float m_ForceUpwards = 0;

    void Throw(Vec3 direction);

private:
    void OnCreate() override;

    Ref<RigidBody> m_Rigidbody;
};

} // namespace tb
