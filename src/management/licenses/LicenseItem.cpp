/*
 * Shows a licence with its products and sells it once. Setup loads the licence, builds a line for
 * each product and connects to changes of money, level and language. Those signals then refresh
 * just the parts they affect. Purchase marks the row as sold, takes the money and hands the
 * licence's id to the manager.
 */
#include "management/licenses/LicenseItem.h"

#include "management/licenses/ProductLicenseManager.h"
#include "management/money/MoneyManager.h"
#include "management/money/ShowMoney.h"
#include "management/store/StoreLevelManager.h"
#include "platform/localization/LocalizedText.h"
#include "platform/scene/Pool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "world/catalogue/IDManager.h"

namespace tb {

int LicenseItem::LicenseID() const { return m_ProductLicense->ID; }

void LicenseItem::Setup(int licenseID) {
    m_ProductLicense = IDManager::Instance()->ProductLicenseSO(licenseID);
    ShowMoney(m_CostText, m_ProductLicense->PurchasingCost);
    m_RequiredLevelLocalizedText->SetArguments({std::to_string(m_ProductLicense->RequiredPlayerLevel)});
    // The lines must exist before UpdateNames, which writes into the texts collected here.
    AddProductLines();
    UpdateNames();
    CheckIfReachedRequiredLevel();
    MoneyManager::Instance()->onMoneyTransition.Connect(this, &LicenseItem::UpdatePurchaseButton);
    StoreLevelManager::Instance()->onLevelChanged.Connect(this, &LicenseItem::CheckIfReachedRequiredLevel);
    Localization::OnLocaleChanged().Connect(this, &LicenseItem::UpdateNames);
}

void LicenseItem::AddProductLines() {
    for (const ProductSO* product : m_ProductLicense->Products) {
        const Object& line = Pool::Spawn(m_ProductItem, m_ProductListContent);
        line.GetInChildren<Image>()->SetSprite(product->ProductIcon);
        // Added in product order, so the text at index i belongs to product i. UpdateNames relies
        // on this match.
        m_ProductNames.push_back(line.GetInChildren<Text>());
    }
}

// Also runs when the language changes, so it rewrites the texts in place and spawns nothing.
void LicenseItem::UpdateNames() {
    m_LicenseName->SetText(m_ProductLicense->LicenseName());
    // Each name is built for the font size of its own line, so the size is read from the text that
    // will show it.
    for (std::size_t i = 0; i < m_ProductNames.size(); ++i)
        m_ProductNames[i]->SetText(m_ProductLicense->Products[i]->ComplexName(m_ProductNames[i]->FontSize()));
}

bool LicenseItem::m_AvailableStoreLevel() const {
    return StoreLevelManager::Instance()->CurrentLevel() >= m_ProductLicense->RequiredPlayerLevel;
}

bool LicenseItem::CanPurchase() const {
    return !m_Purchased && m_AvailableStoreLevel() &&
           MoneyManager::Instance()->HasMoney(m_ProductLicense->PurchasingCost);
}

void LicenseItem::CheckIfReachedRequiredLevel() {
    m_RequiredLevelText->SetColor(m_AvailableStoreLevel() ? m_ReachedRequiredStoreLevelColor
                                                          : m_NotReachedRequiredStoreLevelColor);
    UpdatePurchaseButton();
}

void LicenseItem::UpdatePurchaseButton() { m_PurchaseButton->SetInteractable(CanPurchase()); }

void LicenseItem::Purchase() {
    if (!CanPurchase())
        return;
    // Set before the money moves, so CanPurchase already refuses a second purchase while the
    // payment is handled.
    m_Purchased = true;
    MoneyManager::Instance()->onMoneyTransition.Disconnect(this);
    StoreLevelManager::Instance()->onLevelChanged.Disconnect(this);
    MoneyManager::Instance()->MoneyTransition(-m_ProductLicense->PurchasingCost,
                                              MoneyManager::TransitionType::UPGRADE_COSTS);
    // Called by hand because the row has just left the money signal. With m_Purchased set, it
    // turns the button off for good.
    UpdatePurchaseButton();
    m_PurchaseButtonText->SetEntry({"Computer", "purchased"});
    // Comes last because LicensesTab removes this row when onLicensePurchased is raised, and the
    // steps above still use it.
    ProductLicenseManager::Instance()->PurchaseLicense(LicenseID());
}

} // namespace tb
