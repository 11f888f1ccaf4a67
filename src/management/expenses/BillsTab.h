#pragma once

#include "management/expenses/PaymentList.h"

namespace tb {

/// The unpaid bills and rents, in a list each.
class BillsTab final : public Component {
public:
    PaymentList m_BillItems;
    PaymentList m_RentItems;

private:
    void Start() override;

    void LoadBillDatas();
    void OnBillDataChanged(Payment billData, bool isAdded);
    void OnNewDayStarted();
    void UpdatePayButtons();
};

} // namespace tb
