#pragma once

#include "foundation/records/ItemQuantity.h"
#include "platform/scene/Component.h"

namespace tb {

class InputField;
class Text;

/// Whether an order line counts boxes of a product or pieces of furniture.
enum class SalesType { PRODUCT, SHELF };

/// Today's price of an order line, unrounded.
float LinePrice(int id, int count, SalesType salesType);

/// A row of the catalogue or of the cart: one order line with its name, its prices and a count to edit.
class SalesUIElement : public Component {
public:
    /// No count gets larger, so that sums of counts cannot overflow.
    static constexpr int kMaxCount = 999;

    Ref<Text> m_ProductNameText;
    Ref<Text> m_ProductBrandText;
    Ref<Text> m_UnitPriceText;
    Ref<Text> m_TotalPriceText;
    Ref<InputField> m_ItemCountInput;

    int ProductID() const { return m_ProductID; }
    tb::SalesType SalesType() const { return m_SalesType; }

    /// A catalogue row, with a line of its own.
    void Setup(int productID, tb::SalesType salesType);
    /// A cart row, which edits the cart's line in place.
    void Setup(std::shared_ptr<ItemQuantity> salesItem, tb::SalesType salesType);
    void UpdateTotalPrice();
    virtual void OnItemCountChangedByButtons(int amount);
    /// Anything but a whole number above 0 is refused.
    virtual void OnItemCountChangedByInput(const std::string& input);

protected:
    int Count() const { return m_ProductQuantity->FirstItemCount(); }
    void SetCount(int count);
    /// The catalogue prices one item of a product, the cart one box.
    void UpdateUnitPrice();

    std::shared_ptr<ItemQuantity> m_ProductQuantity = std::make_shared<ItemQuantity>();

private:
    void Show(std::shared_ptr<ItemQuantity> line, tb::SalesType salesType, bool inCart);
    void UpdateName();

    int m_ProductID = -1;
    tb::SalesType m_SalesType = tb::SalesType::PRODUCT;
    bool m_InCart = false;
};

} // namespace tb
