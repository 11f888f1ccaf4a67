#pragma once

#include "management/computer/RowList.h"
#include "management/expenses/PaymentItem.h"

namespace tb {

/// The rows of one list of unpaid items, and what shows in their place when there are none.
class PaymentList {
public:
    RowList<PaymentItem> m_Rows;
    Ref<Object> m_NoneLeft;

    void Load(const Payments& items);
    void Change(const Payment& item, bool isAdded);
    void CheckDueDates();
    void UpdatePayButtons();
};

} // namespace tb
