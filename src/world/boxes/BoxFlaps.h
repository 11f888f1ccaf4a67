#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// Swings a box's flaps out and down against its sides, where they are in the way of neither the view nor a neighbour.
class BoxFlaps final : public Component {
public:
    /// A hinge on the rim. Shut, the flap lies along the hinge's +z.
    struct Flap {
        Ref<Object> hinge;
        float yaw = 0;
        Vec3 scale{1};
        float openLength = 0; // its z scale when it hangs down, so that it clears the floor
        bool outer = true;    // these open first
    };

    std::vector<Flap> m_Flaps;
    float m_Duration = 0.7f; // seconds of real time

    void PlayOpen();
    /// Shows the end of the opening, or of the closing, at once.
    void Sample(bool open);

private:
    void Pose(float progress);

    Tween m_Opening;
};

} // namespace tb
