/*
 * Samples the curve once into short straight stretches and keeps the running distance to each
 * sample, so that equal fractions cover equal lengths.
 */
#include "platform/curves/Spline.h"

#include "platform/curves/Curve.h"

namespace tb {

Spline::Spline(const std::vector<Vec3>& points) : m_Samples{points.at(0)}, m_Distances{0} {
    constexpr int kSamplesPerStretch = 12;
    const int last = int(points.size()) - 1;
    // The ends have no outer neighbour, so the end point stands in for it.
    const auto point = [&](int i) { return points[std::clamp(i, 0, last)]; };
    for (int i = 0; i < last; ++i) {
        for (int step = 1; step <= kSamplesPerStretch; ++step) {
            const Vec3 sample =
                CatmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), float(step) / kSamplesPerStretch);
            m_Distances.push_back(m_Distances.back() + glm::distance(m_Samples.back(), sample));
            m_Samples.push_back(sample);
        }
    }
}

Vec3 Spline::EvaluatePosition(float fraction) const {
    const float distance = Clamp01(fraction) * Length();
    const std::size_t next = std::ranges::upper_bound(m_Distances, distance) - m_Distances.begin();
    // At fraction 1 no distance is greater, so the last sample is the answer. Otherwise `next` is
    // at least 1, because the first distance is 0.
    if (next >= m_Samples.size())
        return Owner().ToWorld(m_Samples.back());
    const float between = InverseLerp(m_Distances[next - 1], m_Distances[next], distance);
    return Owner().ToWorld(Lerp(m_Samples[next - 1], m_Samples[next], between));
}

} // namespace tb
