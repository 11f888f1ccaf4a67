#pragma once

#include "platform/drawing/CanvasRenderer.h"
#include "platform/ui/UiElement.h"

namespace tb {

/// The root of a tree of UI, on the screen or in the world. One inside another only gives its branch a sorting order
/// of its own. Its layout and geometry are worked out when they are asked for, and kept until something changes.
class Canvas final : public UiElement {
public:
    /// A screen canvas is at least this many units wide and high; the window's shape adds to one of the two.
    static constexpr Vec2 kLeastScreen{1280, 720};

    /// Centred on its object, and read from the object's +z side.
    struct InWorld {
        Vec2 size; // canvas units
        float metresPerUnit = 0.001f;
        CanvasRenderer::Kind kind = CanvasRenderer::Kind::Mounted;
    };

    explicit Canvas(int sortingOrder = 0) : m_SortingOrder(sortingOrder) {}
    explicit Canvas(InWorld world) : m_World(world) {}

    /// Whether a screen canvas keeps clear of notches and of the banner.
    bool m_UsesSafeArea = true;

    bool IsInWorld() const { return m_World.has_value(); }
    /// Higher is in front; of equals, the one shown last.
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order);
    /// A world canvas hears the pointer only while this is set.
    bool IsInteractive() const { return m_Interactive; }
    void SetInteractive(bool interactive);

    // For the UI's own code. All but the first three are asked of a root.
    bool IsRoot() const { return m_IsRoot; }
    /// Its own branch, back to front.
    const std::vector<UiRect*>& Rects() const { return m_Rects; }
    const CanvasMesh& Mesh() const { return m_Mesh; }
    /// The canvases inside it, back to front.
    const std::vector<Canvas*>& Nested() const { return m_Nested; }
    void Refresh();
    /// Refreshes it and brings its meshes up to date. A world canvas that `view` cannot see keeps its changes until it
    /// comes into view.
    void Repaint(const Frustum* view = nullptr);
    /// Canvas space is pixels for a screen canvas, and units from the top left for one in the world.
    std::optional<Vec2> ToScreen(Vec2 point) const;
    std::optional<Vec2> FromScreen(Vec2 pixel) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnHierarchyChanged() override;

    bool StandsAlone() const;
    void FitScreen();
    bool TakePoses();
    bool MayBeSeen(const Frustum& view) const;
    void Gather(UiRect& rect, Canvas& layer);
    Mat4 ToObject() const;

    std::optional<InWorld> m_World;
    int m_SortingOrder = 0;
    bool m_Interactive = false;
    Rect m_Viewport;   // pixels
    float m_Scale = 1; // pixels to the unit
    bool m_IsRoot = false;
    std::vector<UiRect*> m_Rects;
    std::vector<Canvas*> m_Nested;
    CanvasMesh m_Mesh;
    Ref<CanvasRenderer> m_Renderer;
};

} // namespace tb
