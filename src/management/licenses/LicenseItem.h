#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Template.h"

namespace tb {

class Button;
class LocalizedText;
class Text;
struct ProductLicenseSO;

/// A licence for sale. Its button works while the store has the level and the money.
class LicenseItem final : public Component {
public:
    Ref<Text> m_LicenseName;
    Template m_ProductItem; // one product: an `Image` and a `Text` somewhere in it
    Ref<Object> m_ProductListContent;
    Ref<Text> m_CostText;
    Ref<LocalizedText> m_RequiredLevelLocalizedText;
    Ref<Text> m_RequiredLevelText;
    Color m_ReachedRequiredStoreLevelColor;
    Color m_NotReachedRequiredStoreLevelColor;
    Ref<Button> m_PurchaseButton;
    Ref<LocalizedText> m_PurchaseButtonText;

    int LicenseID() const;
    void Setup(int licenseID);
    void Purchase();

private:
    bool m_AvailableStoreLevel() const;
    bool CanPurchase() const;
    void AddProductLines();
    void UpdateNames();
    void CheckIfReachedRequiredLevel();
    void UpdatePurchaseButton();

    const ProductLicenseSO* m_ProductLicense = nullptr;
    std::vector<Ref<Text>> m_ProductNames;
    bool m_Purchased = false;
};

} // namespace tb
