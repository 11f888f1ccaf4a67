#pragma once

#include "platform/scene/Component.h"

namespace tb {

class AutoPaidBillsCanvas;

/// Each morning it pays what is overdue and the staff's wages, whether or not the money is there.
class AutoPaymentManager final : public Component {
public:
    Ref<AutoPaidBillsCanvas> m_AutoPaidBillsCanvas;

    void CheckOverdues();

private:
    void Start() override;
};

} // namespace tb
