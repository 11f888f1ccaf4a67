/*
 * Turns a product, a furniture record or a saved box record into a pooled box in the scene. The
 * overloads reduce their input to a box size, look up the template for that size and spawn from
 * it; with a saved record, the new box then takes that record over. Product box templates come
 * from the catalogue, furniture box templates from the generator's own list.
 */
#include "world/boxes/BoxGenerator.h"

#include "foundation/records/StoreRecords.h"
#include "platform/core/Log.h"
#include "platform/scene/Pool.h"
#include "world/boxes/Box.h"
#include "world/catalogue/IDManager.h"
#include "world/furniture/FurnitureBox.h"

namespace tb {

Template BoxGenerator::GetBoxBySize(BoxSize size) const {
    for (const BoxSO* type : IDManager::Instance()->Boxes()) {
        if (type->BoxSize == size)
            return type->BoxPrefab;
    }
    return {};
}

// The size is read from the `FurnitureBox` on the template's sample. The first match wins, and an
// empty template tells the caller that none fits.
Template BoxGenerator::GetShelfBoxBySize(BoxSize size) const {
    for (const Template& source : m_ShelfBoxPrefabs) {
        if (source.Sample<FurnitureBox>()->Size() == size)
            return source;
    }
    return {};
}

Ref<Box> BoxGenerator::SpawnProductBox(BoxSize size, Vec3 position, Quat rotation, Ref<Object> parent) {
    if (const Template source = GetBoxBySize(size))
        return Pool::Spawn<Box>(source, position, rotation, parent ? parent : Owner());
    Log::Error("There is no product box of size {}", int(size));
    return nullptr;
}

Ref<FurnitureBox> BoxGenerator::SpawnFurnitureBox(BoxSize size, Vec3 position, Quat rotation, Ref<Object> parent) {
    if (const Template source = GetShelfBoxBySize(size))
        return Pool::Spawn<FurnitureBox>(source, position, rotation, parent ? parent : Owner());
    Log::Error("Private: Box (Shelf.boxSize) is null");
    return nullptr;
}

// A null product gives an empty handle without a log line, unlike null furniture.
Ref<Box> BoxGenerator::SpawnBox(const ProductSO* product, Vec3 position, Quat rotation, Ref<Object> parent) {
    return product ? SpawnProductBox(product->GridLayoutInBox.boxSize, position, rotation, parent) : nullptr;
}

Ref<Box> BoxGenerator::SpawnBox(Vec3 position, Quat rotation, std::shared_ptr<BoxData> data, Ref<Object> parent) {
    // `data` must not be null. Its size is read here, before the record is moved into the box.
    const Ref<Box> box = SpawnProductBox(data->Size, position, rotation, parent);
    if (box)
        box->SetData(std::move(data));
    return box;
}

Ref<FurnitureBox> BoxGenerator::SpawnBox(const FurnitureSO* shelf, Vec3 position, Quat rotation, Ref<Object> parent) {
    if (shelf)
        return SpawnFurnitureBox(shelf->BoxSize, position, rotation, parent);
    Log::Error("Private: Shelf (FurnitureSO) is null");
    return nullptr;
}

Ref<FurnitureBox> BoxGenerator::SpawnBox(Vec3 position, Quat rotation, std::shared_ptr<FurnitureBoxData> data) {
    const Ref<FurnitureBox> box = SpawnFurnitureBox(data->Size, position, rotation, nullptr);
    if (box)
        box->SetData(std::move(data));
    return box;
}

} // namespace tb
