#pragma once

#include "platform/scene/Component.h"

namespace tb {

class Checkout;
class CheckoutBeltGrid;
class Highlightable;
class MeshRenderer;
class Outline;
struct ProductSO;

/// One unit of a product. In a box or on a shelf it is only seen; its fields matter on a counter's belt.
class Product final : public Component {
public:
    using Cell = glm::ivec2;

    const tb::ProductSO* ProductSO() const { return m_ProductSO; }
    void SetProductSO(const tb::ProductSO* product) { m_ProductSO = product; }
    /// Fixed when the customer took it.
    float Price() const { return m_Price; }
    void SetPrice(float price) { m_Price = price; }
    void SetCheckout(Ref<Checkout> checkout) { m_Checkout = checkout; }
    Cell Size() const { return m_Size; }
    void SetSize(Cell size) { m_Size = size; }
    Cell BaseGrid() const { return m_BaseGrid; }
    void SetBaseGrid(Cell cell) { m_BaseGrid = cell; }
    const std::vector<Ref<CheckoutBeltGrid>>& OccupiedGrids() const { return m_OccupiedGrids; }
    void AddOccupiedGrid(Ref<CheckoutBeltGrid> grid) { m_OccupiedGrids.push_back(grid); }

    const std::vector<Ref<MeshRenderer>>& Renderers() const { return m_Renderers; }
    bool Visible() const { return m_Visible; }
    void SetVisible(bool visible);
    void ShowHighlight(Ref<Outline> outline);
    void HideHighlight();

    /// Visible, without an outline, and on no counter.
    void ResetProduct();
    void Scan();

private:
    void OnCreate() override;

    const tb::ProductSO* m_ProductSO = nullptr;
    std::vector<Ref<MeshRenderer>> m_Renderers;
    Ref<Highlightable> m_Highlightable;
    float m_Price = 0;
    Ref<Checkout> m_Checkout;
    std::vector<Ref<CheckoutBeltGrid>> m_OccupiedGrids;
    Cell m_Size;
    Cell m_BaseGrid;
    bool m_Visible = true;
};

} // namespace tb
