/*
 * Moves its object along points whose positions are read once, in Start; moving them later does
 * not change the path.
 */
#include "presentation/widgets/framework/ObjectMovePathAnimation.h"

namespace tb {

void ObjectMovePathAnimation::Start() {
    for (const Ref<Object>& point : pointTransforms)
        wayPoints.push_back(point->Position());
    if (wayPoints.empty())
        return;
    const Tween path = pathType == PathType::Linear ? AlongStraightLines() : Owner().TweenPath(wayPoints, duration);
    path.SetEase(ease).SetLoops(loop, loopType).SetDelay(delay);
}

Tween ObjectMovePathAnimation::AlongStraightLines() {
    std::vector<Vec3> points = wayPoints;
    points.insert(points.begin(), Owner().Position());
    return Tween::Run(Owner(), duration, [&object = Owner(), points](float fraction) {
        // Each stretch takes equal time, whatever its length. With four points, 0.5 gives 1.5:
        // halfway from point 1 to point 2. At 1 the cap keeps from + 1 inside the list.
        const float stretches = Clamp01(fraction) * float(points.size() - 1);
        const std::size_t from = std::min(std::size_t(stretches), points.size() - 2);
        object.SetPosition(Lerp(points[from], points[from + 1], stretches - float(from)));
    });
}

} // namespace tb
