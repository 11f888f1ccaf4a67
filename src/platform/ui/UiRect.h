#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UiGeometry.h"

#include <optional>

namespace tb {

class Canvas;
class UiElement;

enum class ControlLook : std::uint8_t { Normal, Hovered, Pressed, Disabled };

/// What a rectangle inherits from those around it.
struct Placement {
    Affine toCanvas; // from its own top left corner
    std::optional<Rect> clip;
    float alpha = 1;
    bool interactable = true;
    bool takesInput = true;
    ControlLook look = ControlLook::Normal; // only `Disabled` is handed down
};

/// The rectangle of an object below a canvas; every such object gets one. At first it fills its parent or, in a layout
/// group, takes the size of its content. The object's local position (canvas units, y down), scale and roll then move
/// it about its pivot without disturbing the layout, so pose tweens work on it.
class UiRect final : public Component {
public:
    /// How much of the cached work a change spoils; each includes those before it.
    enum class Stale : std::uint8_t { Nothing, Paint, Placement, Layout };

    /// Adds one if the object has none.
    static UiRect& Of(Object& object);

    /// Puts the pivot `offset` away from that same point of the parent.
    UiRect& Place(Vec2 anchor, Vec2 offset = {});
    /// Fills the parent, less the insets.
    UiRect& Stretch(Insets insets = {});
    /// Fractions of the parent. Along an axis where they differ, a `kAuto` size spans them.
    UiRect& SetAnchors(Vec2 min, Vec2 max, Insets insets = {});
    UiRect& SetPivot(Vec2 pivot);
    UiRect& SetOffset(Vec2 offset);
    UiRect& SetSize(Vec2 size);
    UiRect& SetWidth(float width) { return SetSize({width, m_Wanted.y}); }
    UiRect& SetHeight(float height) { return SetSize({m_Wanted.x, height}); }
    /// Bounds on a size that comes from the content.
    UiRect& SetMinSize(Vec2 size);
    UiRect& SetMaxSize(Vec2 size);
    /// Its share of the room that is left in a row or a column.
    UiRect& SetGrow(float share);
    /// Goes by its anchors even in a layout group.
    UiRect& SetIgnoresLayout(bool ignores);
    /// Cuts off what sticks out of it.
    UiRect& SetClips(bool clips);
    /// Keeps presses from what lies behind. A rectangle with a pointer handler does so anyway.
    UiRect& SetBlocksInput(bool blocks);
    /// Its plain colour and its blocking reach beyond the safe area, over the whole screen.
    UiRect& SetCoversScreen(bool covers);

    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    Insets AnchorInsets() const { return m_Insets; }
    Vec2 Pivot() const { return m_Pivot; }
    Vec2 Offset() const { return m_Offset; }
    Vec2 WantedSize() const { return m_Wanted; }
    float Grow() const { return m_Grow; }
    bool IgnoresLayout() const { return m_IgnoresLayout; }
    bool BlocksInput() const { return m_BlocksInput; }
    bool CoversScreen() const { return m_CoversScreen; }

    // These bring the layout up to date first, and mean something only while it is active below a canvas.
    Vec2 Size();
    /// In pixels, whether the canvas is on the screen or in the world. Nothing when it is behind the camera.
    std::optional<Rect> ScreenRect();
    /// The part of that which no clipping cuts off. Nothing when it is inactive, transparent or off the screen.
    std::optional<Rect> VisibleScreenRect();
    /// From its own top left corner.
    std::optional<Vec2> ScreenToLocal(Vec2 pixel);
    std::optional<Vec2> LocalToScreen(Vec2 point);
    /// Sets the object's local position so that the pivot is at this pixel.
    void MoveToScreenPoint(Vec2 pixel);
    const Placement& Placed();
    Ref<Canvas> RootCanvas() const;

    // For canvases, layout groups and widgets.
    void Invalidate(Stale what);
    void OnElementsChanged();
    const std::vector<UiRect*>& Children();
    const std::vector<UiElement*>& Elements();
    /// Within its least and greatest size; 0 is x, 1 is y.
    float Bounded(int axis, float length) const;
    float PreferredWidth();
    float PreferredHeight(float width);
    /// Takes this place in the parent, and lays out what it holds.
    void Arrange(Rect area);
    void ArrangeByAnchors(Vec2 parentSize);
    /// As last arranged, without refreshing anything.
    Rect Area() const { return m_Area; }
    const Placement& LastPlacement() const { return m_Placement; }
    /// What it paints and where it is hit, in its own space.
    Rect Surface() const;

private:
    friend class Canvas;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};

        bool operator==(const Pose&) const = default;
    };

    void OnCreate() override { WatchPose(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnHierarchyChanged() override;

    template <class T> UiRect& Change(T& field, const T& value, Stale what);
    void Collect();
    bool TakePose();
    void Inherit(const Placement& parent, bool withPose);
    Ref<Canvas> Refreshed();
    std::optional<Rect> ToScreen(Rect canvasRect);

    Vec2 m_AnchorMin{0};
    Vec2 m_AnchorMax{1};
    Insets m_Insets;
    Vec2 m_Pivot{0.5f};
    Vec2 m_Offset{0};
    Vec2 m_Wanted{kAuto};
    Vec2 m_MinSize{0};
    Vec2 m_MaxSize{1e6f};
    float m_Grow = 0;
    bool m_IgnoresLayout = false;
    bool m_Clips = false;
    bool m_BlocksInput = false;
    bool m_CoversScreen = false;

    Ref<UiRect> m_Parent;
    Ref<Canvas> m_Canvas;               // on the same object
    std::vector<UiRect*> m_Children;    // the active ones
    std::vector<UiElement*> m_Elements; // the running ones
    bool m_Collected = false;
    bool m_Arranged = false;
    std::optional<float> m_PreferredWidth;
    std::optional<Vec2> m_HeightAtWidth;
    Rect m_Area;
    Pose m_Pose;
    Placement m_Placement;
    Stale m_Stale = Stale::Layout; // of a root: for its whole tree
    bool m_MayHaveMoved = false;   // likewise
};

} // namespace tb
