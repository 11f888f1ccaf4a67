/*
 * Lists the licences still for sale and removes a row once its licence is bought.
 */
#include "management/licenses/LicensesTab.h"

#include "management/licenses/ProductLicenseManager.h"
#include "world/catalogue/ProductLicenseSO.h"

#include <span>

namespace tb {

void LicensesTab::Start() {
    ProductLicenseManager& licenses = *ProductLicenseManager::Instance();
    // The list must hold at least the starter in first place, since subspan(1) is undefined on an
    // empty span.
    for (const ProductLicenseSO* license : std::span(licenses.Licenses()).subspan(1)) { // the starter is not for sale
        if (!licenses.IsLicenseUnlocked(license->ID))
            m_LicenseItems.Add().Setup(license->ID);
    }
    // Needed here too, in case every licence is already unlocked and no row was added.
    CheckLicenseCount();
    licenses.onLicensePurchased.Connect(this, &LicensesTab::OnPurchasedLicense);
}

void LicensesTab::OnPurchasedLicense(int id) {
    m_LicenseItems.Remove(m_LicenseItems.Find([id](const LicenseItem& row) { return row.LicenseID() == id; }));
    CheckLicenseCount();
}

} // namespace tb
