#pragma once

#include "foundation/records/ItemQuantity.h"
#include "foundation/records/SharedList.h"
#include "foundation/records/TransformData.h"
#include "world/catalogue/BoxSize.h"

namespace tb {

struct FurnitureSO;
struct ProductSO;

/// A product box, loose or on a rack.
struct BoxData {
    BoxSize Size = BoxSize::_8x8x8;
    TransformData Transform;
    bool IsOpen = false;
    int ProductID = -1; // -1 when empty
    int ProductCount = 0;

    const ProductSO* Product() const;
};

struct FurnitureBoxData {
    BoxSize Size = BoxSize::_8x8x8;
    TransformData Transform;
    int FurnitureID = -1;

    const FurnitureSO* Furniture() const;
};

/// A placed piece that holds nothing.
struct FurnitureData {
    int FurnitureID = -1;
    TransformData Transform;
};

struct DisplayData {
    TransformData Transform;
    std::vector<std::shared_ptr<ItemQuantity>> DisplaySlots; // the very objects that the slots use
    int FurnitureID = -1;

    void OnSaveData();
    void OnLoadData();
};

struct RackSlotData {
    std::vector<std::shared_ptr<BoxData>> RackedBoxDatas; // bottom of the stack first
    int ProductID = -1;                                   // the label, which outlives the last box
    int BoxID = -1;

    int BoxCount() const { return int(RackedBoxDatas.size()); }
    int TotalProductCount() const;
    /// Keeps the label.
    void Clear();
    void Setup(int productID, int boxID);
};

struct RackedBoxData {
    int ID = -1;
    std::shared_ptr<tb::BoxData> BoxData = std::make_shared<tb::BoxData>();
};

struct RackData {
    TransformData Transform;
    std::vector<std::shared_ptr<RackSlotData>> RackSlots;
    int FurnitureID = -1;
};

struct CheckoutData {
    TransformData Transform;
    int FurnitureID = -1;
    bool IsOpen = true;
};

struct Pricing {
    int ProductID = 0;
    float Price = 0; // per unit
};

} // namespace tb
