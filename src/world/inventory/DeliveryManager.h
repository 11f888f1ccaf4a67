#pragma once

#include "platform/scene/SceneSingleton.h"

namespace tb {

struct CartData;

/// Turns a paid order into a column of boxes at the delivery point, at once.
class DeliveryManager final : public SceneSingleton<DeliveryManager> {
public:
    float space = 0.6f; // metres between two boxes of the column
    Ref<Object> m_DeliveryPosition;
    /// A box that ends up outside this comes back to the delivery point.
    Bounds m_PlayerReach;

    /// Product boxes first, then furniture boxes. A line with an unknown id gives no box.
    void Delivery(const CartData& cartData);

private:
    Vec3 PlaceOf(int index) const;
};

} // namespace tb
