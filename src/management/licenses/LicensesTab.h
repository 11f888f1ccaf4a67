#pragma once

#include "management/computer/RowList.h"
#include "management/licenses/LicenseItem.h"

namespace tb {

/// Lists the licences that the store does not hold yet.
class LicensesTab final : public Component {
public:
    RowList<LicenseItem> m_LicenseItems;
    Ref<Object> m_PurchasedAllText;

private:
    void Start() override;
    void OnPurchasedLicense(int id);
    void CheckLicenseCount() { m_PurchasedAllText->SetActive(m_LicenseItems.empty()); }
};

} // namespace tb
