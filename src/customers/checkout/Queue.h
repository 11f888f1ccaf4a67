#pragma once

#include "foundation/records/TransformData.h"
#include "platform/scene/Component.h"

#include <optional>

namespace tb {

class Spline;

/// The places where a counter's customers stand, along a path that starts at the counter.
class Queue final : public Component {
public:
    Ref<Spline> m_Spline;
    int m_QueueLength = 0;

    int Length() const { return m_QueueLength; }
    /// The head of the line faces the way this object does; every other place faces the one before it.
    std::optional<TransformData> GetQueuePosition(int queueIndex) const;

private:
    Vec3 PlaceAt(int queueIndex) const;
};

} // namespace tb
