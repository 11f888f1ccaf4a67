#pragma once

#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Template.h"

namespace tb {

class Box;
class FurnitureBox;
enum class BoxSize;
struct BoxData;
struct FurnitureBoxData;
struct FurnitureSO;
struct ProductSO;

/// Takes product and furniture boxes from their pools, at a world pose. Without a parent a box becomes a child of the
/// generator. When there is no template for a request, it logs that and answers an empty handle.
class BoxGenerator final : public SceneSingleton<BoxGenerator> {
public:
    std::vector<Template> m_ShelfBoxPrefabs; // the furniture boxes

    Ref<Box> SpawnBox(const ProductSO* product, Vec3 position, Quat rotation, Ref<Object> parent = {});
    Ref<Box> SpawnBox(Vec3 position, Quat rotation, std::shared_ptr<BoxData> data, Ref<Object> parent = {});
    Ref<FurnitureBox> SpawnBox(const FurnitureSO* shelf, Vec3 position, Quat rotation, Ref<Object> parent = {});
    Ref<FurnitureBox> SpawnBox(Vec3 position, Quat rotation, std::shared_ptr<FurnitureBoxData> data);

    Template GetBoxBySize(BoxSize size) const;
    Template GetShelfBoxBySize(BoxSize size) const;

private:
    Ref<Box> SpawnProductBox(BoxSize size, Vec3 position, Quat rotation, Ref<Object> parent);
    Ref<FurnitureBox> SpawnFurnitureBox(BoxSize size, Vec3 position, Quat rotation, Ref<Object> parent);
};

} // namespace tb
