#pragma once

#include "management/expenses/Payments.h"
#include "platform/core/Color.h"
#include "platform/scene/Template.h"

namespace tb {

class CanvasGroup;
class LocalizedText;
class Text;

/// The morning's notice of what was paid automatically, one line an item.
class AutoPaidBillsCanvas final : public Component {
public:
    Ref<CanvasGroup> m_CanvasGroup;
    Ref<LocalizedText> m_BillInfoLocalizedText; // the first line
    Ref<Text> m_BillInfoText;
    Template m_BillInfoTemplate; // of every further line
    Ref<Object> m_BillsContent;
    float m_FadeInDuration = 0; // seconds of game time
    float m_FadeOutDuration = 0;
    float m_LifetimeDuration = 0;
    Color m_NegativeTextColor;

    void ShowAutoPaidBills(const Payments& bills);
    void RemoveExtraTexts();

private:
    void ShowLine(LocalizedText& line, const PlayerPaymentData& bill) const;

    std::vector<Ref<LocalizedText>> m_BillTexts;
};

} // namespace tb
