#pragma once

#include "platform/scene/Component.h"

namespace tb {

class Customer;

/// Sits beside a customer's animator and passes the events of the pick-up clips on.
class CustomerAnimationEventListener final : public Component {
public:
    Ref<Customer> m_Customer;

    void HoldItem();
    void ReleaseItem();
    void AnimationFinished();
};

} // namespace tb
