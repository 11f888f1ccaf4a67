#pragma once

#include "platform/scene/SceneSingleton.h"
#include "platform/scene/Template.h"
#include "world/grids/GridLayouts.h"

// For authoring: these fill a grid with real objects, so that it can be judged by eye. The game never uses them.
namespace tb {

class Box;
struct BoxSO;
struct ProductSO;

/// Makes the boxes of the previews: plain copies, never pooled.
class DummyBoxGenerator final : public SceneSingleton<DummyBoxGenerator> {
public:
    std::vector<Template> m_OpenBoxPrefabs;
    std::vector<Template> m_ClosedBoxPrefabs;

    /// Empty when no template has that size.
    Ref<Box> GenerateBox(bool openBox, BoxSize boxSize, Vec3 position, Quat rotation, Ref<Object> parent) const;
};

/// What both previews share.
class GridPreview : public Component {
public:
    bool OpenBox = false;

    bool SavedChanges() const { return m_SavedChanges; }
    void SetSavedChanges(bool saved) { m_SavedChanges = saved; }
    const std::vector<Ref<Object>>& Items() const { return m_Items; }

protected:
    void StartOver();
    Ref<tb::Box> AddBox(BoxSize size);

    std::vector<Ref<Object>> m_Items;

private:
    bool m_SavedChanges = false;
};

/// Previews products in a box or on a display slot.
class GridLayout3D final : public GridPreview {
public:
    using GridLayout = ProductGridLayout;

    const ProductSO* Product = nullptr;
    GridLayout CustomGridLayout;
    bool IsBoxLayout = false;
    bool GenerateBox = false;

    void Validate();
};

/// Previews boxes on a rack slot.
class BoxGridLayout3D final : public GridPreview {
public:
    using GridLayout = BoxGridLayout;

    const BoxSO* Box = nullptr;
    GridLayout CustomGridLayout;

    void Validate();
};

} // namespace tb
