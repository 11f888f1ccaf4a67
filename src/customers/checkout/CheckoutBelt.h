#pragma once

#include "platform/scene/Template.h"

namespace tb {

class Checkout;
class CheckoutBeltGrid;
class Outline;
class Product;
struct ItemQuantity;
struct ProductSO;

/// Lays a cart out on a grid of cells, and slides it forward as the front is scanned. A cell's x runs across the belt
/// and its y counts lines from the front.
class CheckoutBelt final : public Component {
public:
    using Cell = glm::ivec2;

    static constexpr float m_SlidingTime = 0.5f;

    Template gridPrefab;
    Ref<Checkout> m_Checkout;
    /// One line round all the products: a line for each would show through its neighbours.
    Ref<Outline> m_Outline;
    float m_GridSize = 0.1f; // metres
    Cell m_LineSize{0, 0};
    /// Products that reach beyond this many lines are hidden.
    int m_VisibleLineLength = 0;

    const std::vector<Ref<Product>>& Products() const { return m_Products; }
    /// Takes what it places out of the cart.
    void PlaceProducts(ItemQuantity& shoppingCart);
    void ProductScanned(Ref<Product> product);
    void ClearBelt();

    void GenerateGrid();
    Vec3 GetLocalProductPosition(Cell baseGrid, Cell productSize) const;
    void SetOccupied(Cell baseGrid, Cell productSize, bool occupied);
    void CheckSlidingProducts();
    void SlideProducts(int emptyLineCount);

private:
    void Start() override { GenerateGrid(); }

    bool IsFree(Cell baseGrid, Cell size) const;
    void PlaceFirstThatFits(ItemQuantity& shoppingCart, Cell cell);
    void Place(const ProductSO& kind, Cell cell, float price);
    void TakeOff(Product& product);
    void ShowIfOnBelt(Product& product) const;

    std::vector<std::vector<Ref<CheckoutBeltGrid>>> m_Grid; // [x][y]
    std::vector<Ref<Product>> m_Products;
};

} // namespace tb
