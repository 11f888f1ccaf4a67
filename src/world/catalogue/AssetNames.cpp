/*
 * Gets names by passing an asset's ID to LocalizationManager at each call, so no name is stored
 * here that a change of language could leave stale.
 */
#include "platform/core/Numbers.h"
#include "presentation/localization/LocalizationManager.h"
#include "world/catalogue/IDManager.h"

#include <fmt/format.h>

// What each kind of data asset is called in the selected language.
namespace tb {

std::string ProductSO::TempProductName() const { return LocalizationManager::Instance()->LocalizedProductName(ID); }

std::string ProductSO::ComplexName(float fontSize) const {
    // The brand stands before the tags and keeps the size and colour of the surrounding text. A
    // ratio of 0.8 at font size 20 sets the name at size 16.
    return fmt::format("{}<size={}><color=#{}> {}</color>", ProductBrand, ToText(ProductNameSizeRatio * fontSize),
                       ProductNameColor.ToHexRGB(), TempProductName());
}

std::string FurnitureSO::FurnitureName() const { return LocalizationManager::Instance()->LocalizedFurnitureName(ID); }

std::string AreaSO::SectionName() const { return LocalizationManager::Instance()->LocalizedSectionName(ID); }

std::string BankCreditSO::CreditName() const { return LocalizationManager::Instance()->LocalizedLoanName(ID); }

std::string ProductLicenseSO::LicenseName() const {
    return LocalizationManager::Instance()->LocalizedProductLicenceName(ID);
}

} // namespace tb
