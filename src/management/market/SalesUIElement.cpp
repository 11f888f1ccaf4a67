/*
 * Shows a name, a unit price, a count and a total for both catalogue rows and cart rows. The two
 * Setup overloads decide which it is and meet in Show, which stores the state before it draws
 * anything. Count changes pass through SetCount, which limits the value and redraws the total.
 */
#include "management/market/SalesUIElement.h"

#include "management/money/ShowMoney.h"
#include "platform/localization/Localization.h"
#include "platform/ui/InputField.h"
#include "world/catalogue/IDManager.h"
#include "world/pricing/PriceManager.h"

#include <charconv>

namespace tb {

float LinePrice(int id, int count, SalesType salesType) {
    if (salesType == SalesType::SHELF)
        return IDManager::Instance()->FurnitureSO(id)->Cost * float(count);
    // Products are counted in boxes but priced per item: 3 boxes of 12 at 0.50 come to 18.00.
    // Furniture is simply cost times count.
    const int perBox = IDManager::Instance()->ProductSO(id)->GridLayoutInBox.productCount;
    return PriceManager::Instance()->CurrentCost(id) * float(count) * float(perBox);
}

void SalesUIElement::Setup(int productID, tb::SalesType salesType) {
    // A catalogue row gets a quantity of its own, starting at 1, whereas the overload below keeps
    // the caller's object and so edits the cart's line directly.
    Show(std::make_shared<ItemQuantity>(ItemQuantity::Of(productID, 1)), salesType, false);
}

void SalesUIElement::Setup(std::shared_ptr<ItemQuantity> salesItem, tb::SalesType salesType) {
    Show(std::move(salesItem), salesType, true);
}

void SalesUIElement::Show(std::shared_ptr<ItemQuantity> line, tb::SalesType salesType, bool inCart) {
    m_ProductQuantity = std::move(line);
    m_ProductID = m_ProductQuantity->FirstItemID();
    m_SalesType = salesType;
    m_InCart = inCart;
    Localization::OnLocaleChanged().Connect(this, &SalesUIElement::UpdateName);
    UpdateName();
    UpdateUnitPrice();
}

void SalesUIElement::UpdateName() {
    if (m_SalesType == SalesType::SHELF)
        return m_ProductNameText->SetText(IDManager::Instance()->FurnitureSO(m_ProductID)->FurnitureName());
    const ProductSO& product = *IDManager::Instance()->ProductSO(m_ProductID);
    // A cart row has brand and name in one text and leaves the brand text untouched.
    if (m_InCart)
        return m_ProductNameText->SetText(product.ProductBrand + " " + product.TempProductName());
    m_ProductBrandText->SetText(product.ProductBrand);
    m_ProductNameText->SetText(product.TempProductName());
}

void SalesUIElement::UpdateUnitPrice() {
    // The catalogue quotes a product by the single item, the cart by the box.
    const bool perItem = m_SalesType == SalesType::PRODUCT && !m_InCart;
    ShowMoney(m_UnitPriceText,
              perItem ? PriceManager::Instance()->CurrentCost(m_ProductID) : LinePrice(m_ProductID, 1, m_SalesType));
    UpdateTotalPrice();
}

void SalesUIElement::UpdateTotalPrice() {
    // Without notifying, so that writing the count is not taken for input by the player.
    m_ItemCountInput->SetTextWithoutNotify(std::to_string(Count()));
    ShowMoney(m_TotalPriceText, LinePrice(m_ProductID, Count(), m_SalesType));
}

void SalesUIElement::SetCount(int count) {
    m_ProductQuantity->SetFirstItemCount(std::clamp(count, 0, kMaxCount));
    UpdateTotalPrice();
}

void SalesUIElement::OnItemCountChangedByButtons(int amount) { SetCount(Count() + amount); }

void SalesUIElement::OnItemCountChangedByInput(const std::string& input) {
    int count = 0;
    const char* const end = input.data() + input.size();
    // The whole text must be a number, so 12a is refused. Empty text and a number too large for an
    // int leave the count at 0 and are refused too. SetCount then writes the old count back into
    // the field.
    const bool isNumber = std::from_chars(input.data(), end, count).ptr == end;
    SetCount(isNumber && count > 0 ? count : Count());
}

} // namespace tb
