#pragma once

#include "foundation/records/ItemQuantity.h"
#include "platform/scene/Component.h"

namespace tb {

class Display;
class Highlightable;
class Label;
class PriceTag;
class Product;
struct ProductGridLayout;

/// A place on a display for products of one kind, last in, first out. Emptied, it keeps its label.
class DisplaySlot final : public Component {
public:
    Ref<PriceTag> m_PriceTag;
    Ref<Label> m_Label;
    Ref<Highlightable> m_Highlightable;
    Ref<Object> m_InteractionPosition;
    Vec2 m_InteractionPositionMargin; // half-widths along the stand point's right and forward axes
    Ref<Object> m_HighlighSlotVisuals;
    int indexSlotInDisplay = 0;

    /// 0 for a free slot.
    int ProductID() const { return m_ProductCountData->FirstItemID(); }
    bool HasProduct() const { return m_ProductCountData->HasProduct(); }
    int ProductCount() const { return m_ProductCountData->FirstItemCount(); }
    bool Full() const;
    Ref<tb::Display> Display() const { return m_Display; }
    float Price() const { return m_CurrentPrice; }
    const std::shared_ptr<ItemQuantity>& Data() const { return m_ProductCountData; }
    void SetData(std::shared_ptr<ItemQuantity> data);

    /// Where a shopper stands: a new random spot on every call.
    Vec3 InteractionPosition() const;
    Quat InteractionRotation() const { return m_InteractionPosition->Rotation(); }
    Vec3 InteractionPositionForward() const { return m_InteractionPosition->Forward(); }
    Object& PriceTagTransform() const;
    void SetEnablePriceTagCollider(bool enable);
    void SetEnableLabelCollider(bool enable);

    void Init(Ref<tb::Display> displayParent, int index);
    void Initialize();
    /// The caller makes sure that the product belongs here and that there is room.
    void AddProduct(int productID, Ref<Product> item, const ItemQuantity& itemDataSave = {});
    /// Empty when there is none.
    Ref<Product> TakeProductFromDisplay();
    void SpawnProduct(int productID, int count);
    void SetPriceTag();
    void SetLabel();
    /// Shows the empty-slot marker exactly while there is no product.
    void SetHighlighSlot();
    /// Forgets the label.
    void ClearProductData();
    /// Leaves the slot free, and its products back in their pools.
    void Clear();
    void PricingChanged(int productID);

private:
    void Start() override;
    const ProductGridLayout& Grid() const;
    void MendSavedQuantity();
    void Keep(Ref<Product> item);

    std::vector<Ref<Product>> m_Products;
    Ref<tb::Display> m_Display;
    float m_CurrentPrice = 0;
    std::shared_ptr<ItemQuantity> m_ProductCountData = std::make_shared<ItemQuantity>();
};

} // namespace tb
