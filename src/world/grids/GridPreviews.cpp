/*
 * Rebuilds a preview grid from scratch on each Validate: StartOver clears the old copies, then new
 * ones are made and posed by ItemPosition from the custom layout.
 */
#include "world/grids/GridPreviews.h"

#include "world/boxes/Box.h"
#include "world/catalogue/IDManager.h"
#include "world/grids/ItemPosition.h"

namespace tb {

Ref<Box> DummyBoxGenerator::GenerateBox(bool openBox, BoxSize boxSize, Vec3 position, Quat rotation,
                                        Ref<Object> parent) const {
    for (const Template& source : openBox ? m_OpenBoxPrefabs : m_ClosedBoxPrefabs) {
        // A template's size is found through the box ID of its sample; the first match wins, and
        // an ID without a type is passed over.
        const BoxSO* type = IDManager::Instance()->BoxSO(source.Sample<Box>()->BoxID());
        if (type && type->BoxSize == boxSize)
            return source.Instantiate(position, rotation, parent).Get<Box>();
    }
    return nullptr;
}

void GridPreview::StartOver() {
    m_SavedChanges = false;
    m_Items.clear();
    // Walks a copy, since destroying a child changes the list of children.
    for (Object* child : std::vector(Owner().Children()))
        child->DestroyNow();
}

Ref<Box> GridPreview::AddBox(BoxSize size) {
    return DummyBoxGenerator::Instance()->GenerateBox(OpenBox, size, {}, Quat(), Owner());
}

void GridLayout3D::Validate() {
    StartOver();
    // This box is not put in m_Items, which holds the products only.
    if (GenerateBox)
        AddBox(CustomGridLayout.boxSize);
    for (int n = 0; n < CustomGridLayout.productCount; ++n)
        ItemPosition::Place(*m_Items.emplace_back(Product->ProductPrefab.Instantiate(Owner())), CustomGridLayout, n);
}

void BoxGridLayout3D::Validate() {
    StartOver();
    for (int n = 0; n < CustomGridLayout.boxCount; ++n) {
        if (const Ref<tb::Box> box = AddBox(CustomGridLayout.boxSize))
            ItemPosition::Place(*m_Items.emplace_back(box->Owner()), CustomGridLayout, n);
    }
}

} // namespace tb
