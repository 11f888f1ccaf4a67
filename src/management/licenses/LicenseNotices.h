#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Template.h"

#include <deque>

namespace tb {

class CanvasGroup;
class LocalizedText;
struct ProductLicenseSO;

/// Fades in when a licence is bought. Purchases made meanwhile wait their turn.
class LicenseNotice : public Component {
public:
    Ref<CanvasGroup> m_CanvasGroup;
    float m_FadeInDuration = 0; // these three are seconds of game time
    float m_FadeOutDuration = 0;
    float m_Lifetime = 0;
    float m_QueueInterval = 0; // seconds of real time

private:
    void Start() override;
    void OnPurchasedLicense(int id);
    void ShowNext();
    void FinishCanvasPopup();

    /// False when there is nothing to show.
    virtual bool Fill(const ProductLicenseSO& license) = 0;
    virtual void ResetContent() {}

    std::deque<int> m_PurchasedLicenseQueue;
    bool m_AlreadyEnabled = false;
};

/// Names the licence.
class PurchasedLicenseIndicator final : public LicenseNotice {
public:
    Ref<LocalizedText> m_Text;

private:
    bool Fill(const ProductLicenseSO& license) override;
};

/// Lists the licence's products.
class NewProductLicenseCanvas final : public LicenseNotice {
public:
    Ref<Object> m_NewProductsContent;
    Template m_ProductNameTemplate;
    float m_ProductTypeTextSize = 1; // of the name, as a fraction of the brand's
    Color m_ProductTypeColor;

private:
    bool Fill(const ProductLicenseSO& license) override;
    void ResetContent() override;

    std::vector<Ref<Object>> m_ProductNames;
};

} // namespace tb
