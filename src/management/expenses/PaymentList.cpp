/*
 * Keeps a row for each unpaid item and shows a placeholder while there are none.
 */
#include "management/expenses/PaymentList.h"

namespace tb {

void PaymentList::Load(const Payments& items) {
    for (const Payment& item : items)
        m_Rows.Add().Setup(item);
    m_NoneLeft->SetActive(m_Rows.empty());
}

// A row is found by the record's identity, so a removal needs the same shared Payment, not another
// with equal values.
void PaymentList::Change(const Payment& item, bool isAdded) {
    if (isAdded)
        m_Rows.Add().Setup(item);
    else
        m_Rows.Remove(m_Rows.Find([&](const PaymentItem& row) { return row.Data() == item; }));
    m_NoneLeft->SetActive(m_Rows.empty());
}

void PaymentList::CheckDueDates() {
    for (const Ref<PaymentItem>& row : m_Rows)
        row->CheckDueDate();
}

void PaymentList::UpdatePayButtons() {
    for (const Ref<PaymentItem>& row : m_Rows)
        row->UpdatePayButton();
}

} // namespace tb
