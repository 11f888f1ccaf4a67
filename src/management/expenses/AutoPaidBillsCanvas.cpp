/*
 * Fills one line for each paid bill and fades the notice in and out. The first bill uses the fixed
 * line and the others use pooled ones, which go back to the pool before the next notice or when
 * this one is reset.
 */
#include "management/expenses/AutoPaidBillsCanvas.h"

#include "foundation/helpers/Extensions.h"
#include "foundation/records/BusinessRecords.h"
#include "platform/localization/LocalizedText.h"
#include "platform/scene/Pool.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <span>

namespace tb {

void AutoPaidBillsCanvas::ShowAutoPaidBills(const Payments& bills) {
    if (bills.empty())
        return;
    RemoveExtraTexts(); // yesterday's notice may still be up
    ShowLine(*m_BillInfoLocalizedText, *bills.front());
    // Starts at the second bill, so three bills spawn two lines.
    for (const Payment& bill : std::span(bills).subspan(1)) {
        m_BillTexts.push_back(Pool::Spawn<LocalizedText>(m_BillInfoTemplate, m_BillsContent));
        ShowLine(*m_BillTexts.back(), *bill);
    }
    const auto reset = [this] { RemoveExtraTexts(); };
    Extensions::OpenAnimation(m_CanvasGroup, m_FadeInDuration, m_FadeOutDuration, m_LifetimeDuration, reset, false);
}

void AutoPaidBillsCanvas::ShowLine(LocalizedText& line, const PlayerPaymentData& bill) const {
    const std::optional<LocalizationEntry> entry = Extensions::LocalizationEntry(bill.PaymentType);
    // A payment type without a text entry leaves the line as it was.
    if (!entry)
        return;
    const std::string amount = Extensions::ToMoneyText(bill.TotalAmount(), m_BillInfoText->FontSize());
    line.Set({"Computer", entry->TableEntry},
             {"<color=#" + m_NegativeTextColor.ToHexRGB() + ">" + amount + "</color>"});
}

void AutoPaidBillsCanvas::RemoveExtraTexts() {
    // The exchange empties the list first, so a repeated call finds nothing to despawn twice.
    for (const Ref<LocalizedText>& line : std::exchange(m_BillTexts, {}))
        Pool::Despawn(line->Owner());
    m_CanvasGroup->Owner().SetActive(false);
}

} // namespace tb
