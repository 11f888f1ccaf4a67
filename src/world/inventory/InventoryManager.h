#pragma once

#include "platform/core/OrderedMap.h"
#include "platform/scene/SceneSingleton.h"

namespace tb {

struct BoxData;
struct FurnitureBoxData;
struct ItemQuantity;

/// Knows the boxes that are not on a rack, which it respawns from the save, and the units that stand on displays.
class InventoryManager final : public SceneSingleton<InventoryManager> {
public:
    /// The ids with at least one unit on display.
    std::vector<int> DisplayedProducts() const;
    /// From product id to units on display.
    const OrderedMap<int, int>& Products() const { return m_DisplayedProducts; }
    /// Stays true after the last unit is taken.
    bool IsProductDisplayed(int productID) const { return m_DisplayedProducts.Contains(productID); }
    /// The units on display, in loose boxes and on racks.
    int ProductCount(int ProductId) const;

    void AddProductToDisplay(const ItemQuantity& productData);
    void RemoveProductFromDisplay(const ItemQuantity& productData);
    void AddBox(std::shared_ptr<BoxData> boxData);
    void AddBox(std::shared_ptr<FurnitureBoxData> boxData);
    void RemoveBox(const std::shared_ptr<BoxData>& boxData);
    void RemoveBox(const std::shared_ptr<FurnitureBoxData>& boxData);

private:
    void OnCreate() override;
    void Start() override;

    void CountDisplayedProducts();
    void LoadBoxDatas();

    std::shared_ptr<std::vector<std::shared_ptr<BoxData>>> m_Boxes;
    std::shared_ptr<std::vector<std::shared_ptr<FurnitureBoxData>>> m_ShelfBoxes;
    OrderedMap<int, int> m_DisplayedProducts;
};

} // namespace tb
