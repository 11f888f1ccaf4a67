/*
 * Turns a place number in the line into a position and facing on the spline; one beyond the line's
 * end gives nothing and logs no error.
 */
#include "customers/checkout/Queue.h"

#include "platform/core/Log.h"
#include "platform/curves/Spline.h"

namespace tb {

std::optional<TransformData> Queue::GetQueuePosition(int queueIndex) const {
    if (queueIndex < 0 || !m_Spline || m_QueueLength <= 0) {
        Log::Error("Invalid parameters or spline not assigned.");
        return {};
    }
    if (queueIndex >= m_QueueLength)
        return {};
    const Vec3 place = PlaceAt(queueIndex);
    return TransformData{place, queueIndex == 0 ? Owner().Rotation() : LookRotation(PlaceAt(queueIndex - 1) - place)};
}

Vec3 Queue::PlaceAt(int queueIndex) const {
    // Of 5 places, the third lies at 2 / 4, halfway. Index 0 is set apart because a length of 1
    // would divide by zero.
    return m_Spline->EvaluatePosition(queueIndex == 0 ? 0 : float(queueIndex) / float(m_QueueLength - 1));
}

} // namespace tb
