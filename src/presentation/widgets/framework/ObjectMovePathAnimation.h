#pragma once

#include "platform/scene/Component.h"

namespace tb {

/// Moves its object through a list of points, from its first frame.
class ObjectMovePathAnimation final : public Component {
public:
    enum class PathType { Linear, CatmullRom };
    /// Only says how an object that looks ahead would turn; this one keeps its rotation.
    enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

    std::vector<Ref<Object>> pointTransforms;
    PathType pathType = PathType::CatmullRom;
    PathMode pathMode = PathMode::Full3D;
    float delay = 0;
    float duration = 1;
    Ease ease = Ease::Linear;
    int loop = 1;
    LoopMode loopType = LoopMode::Restart;

private:
    void Start() override;
    Tween AlongStraightLines();

    std::vector<Vec3> wayPoints;
};

} // namespace tb
