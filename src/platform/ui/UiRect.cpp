/*
 * Computes where a UI rectangle lies, in two passes that run from parent to child. `Arrange` gives
 * sizes and corners relative to the parent, and `Inherit` then builds the placement on the canvas
 * from them, so it must come second. Setters only mark work as stale up the chain of parents, and
 * children and elements are gathered when first asked for. The public queries refresh the root
 * canvas before they read the results.
 */
#include "platform/ui/UiRect.h"

#include "platform/core/Application.h"
#include "platform/ui/Canvas.h"

namespace tb {
namespace {

constexpr float kBeyondAnyScreen = 4000;

} // namespace

UiRect& UiRect::Of(Object& object) {
    const Ref<UiRect> present = object.Get<UiRect>();
    return present ? *present : object.Add<UiRect>();
}

// Setting the value a field already has spoils nothing, so callers may repeat a setter freely.
template <class T> UiRect& UiRect::Change(T& field, const T& value, Stale what) {
    if (std::exchange(field, value) != value)
        Invalidate(what);
    return *this;
}

// With `kBottomRight` and an offset of (-10, -10), a rectangle of 100 x 50 in a parent of 800 x
// 600 spans (690, 540) to (790, 590). The insets go back to zero.
UiRect& UiRect::Place(Vec2 anchor, Vec2 offset) {
    return SetAnchors(anchor, anchor).SetPivot(anchor).SetOffset(offset);
}

// The size must become automatic, since a fixed one would win over the anchors. Pivot and offset
// stay as they were.
UiRect& UiRect::Stretch(Insets insets) { return SetAnchors(Vec2(0), Vec2(1), insets).SetSize(Vec2(kAuto)); }

UiRect& UiRect::SetAnchors(Vec2 min, Vec2 max, Insets insets) {
    Change(m_AnchorMin, min, Stale::Layout);
    Change(m_AnchorMax, max, Stale::Layout);
    return Change(m_Insets, insets, Stale::Layout);
}

UiRect& UiRect::SetPivot(Vec2 pivot) { return Change(m_Pivot, pivot, Stale::Layout); }
UiRect& UiRect::SetOffset(Vec2 offset) { return Change(m_Offset, offset, Stale::Layout); }
UiRect& UiRect::SetSize(Vec2 size) { return Change(m_Wanted, size, Stale::Layout); }
UiRect& UiRect::SetMinSize(Vec2 size) { return Change(m_MinSize, size, Stale::Layout); }
UiRect& UiRect::SetMaxSize(Vec2 size) { return Change(m_MaxSize, size, Stale::Layout); }
UiRect& UiRect::SetGrow(float share) { return Change(m_Grow, share, Stale::Layout); }
UiRect& UiRect::SetIgnoresLayout(bool ignores) { return Change(m_IgnoresLayout, ignores, Stale::Layout); }
UiRect& UiRect::SetClips(bool clips) { return Change(m_Clips, clips, Stale::Placement); }
// Nothing is spoiled, because hit tests read the flag itself.
UiRect& UiRect::SetBlocksInput(bool blocks) { return Change(m_BlocksInput, blocks, Stale::Nothing); }
UiRect& UiRect::SetCoversScreen(bool covers) { return Change(m_CoversScreen, covers, Stale::Paint); }

// Keeping track of the tree

void UiRect::Invalidate(Stale what) {
    // Goes up to the root, keeping whatever stronger mark is there. For a layout change each
    // ancestor drops its cached sizes too, as they may depend on this one; siblings keep theirs.
    for (UiRect* rect = this; rect; rect = rect->m_Parent.Get()) {
        rect->m_Stale = std::max(rect->m_Stale, what);
        if (what == Stale::Layout) {
            rect->m_Arranged = false;
            rect->m_PreferredWidth.reset();
            rect->m_HeightAtWidth.reset();
        }
    }
}

void UiRect::OnElementsChanged() {
    m_Collected = false;
    Invalidate(Stale::Layout);
}

void UiRect::OnEnable() {
    OnElementsChanged();
    const Ref<Object> parent = Owner().Parent();
    // `m_Parent` is empty until the parent has collected this rectangle, so a new one looks up the
    // tree for whom to tell.
    if (const Ref<UiRect> around = m_Parent || !parent ? m_Parent : parent->GetInParents<UiRect>())
        around->OnElementsChanged();
}

void UiRect::OnDisable() {
    if (m_Parent)
        m_Parent->OnElementsChanged();
}

// A canvas that is carried about moves all its objects, so whether this one moved within it is looked at later.
void UiRect::OnMoved() {
    for (UiRect* rect = this; rect; rect = rect->m_Parent.Get())
        rect->m_MayHaveMoved = true;
}

void UiRect::OnHierarchyChanged() {
    // Without this, changes would still be reported to the old parent. The new one sets the link
    // when it collects.
    if (m_Parent && Owner().Parent().Get() != &m_Parent->Owner())
        m_Parent = {};
    OnElementsChanged();
}

void UiRect::Collect() {
    if (m_Collected)
        return;
    m_Elements.clear();
    m_Canvas = {};
    for (const auto& component : Owner().Components()) {
        auto* element = dynamic_cast<UiElement*>(component.get());
        if (!element || !element->IsRunning())
            continue;
        m_Elements.push_back(element);
        if (auto* canvas = dynamic_cast<Canvas*>(element))
            m_Canvas = canvas;
    }
    m_Children.clear();
    for (Object* object : Owner().Children()) {
        if (!object->ActiveSelf())
            continue;
        UiRect& child = Of(*object);
        child.m_Parent = this;
        m_Children.push_back(&child);
    }
    // Set last, because a rectangle that `Of` has just added may report to this one and clear the
    // flag during the loop.
    m_Collected = true;
}

const std::vector<UiRect*>& UiRect::Children() {
    Collect();
    return m_Children;
}

const std::vector<UiElement*>& UiRect::Elements() {
    Collect();
    return m_Elements;
}

// Layout

float UiRect::Bounded(int axis, float length) const {
    // The least size is applied last and so wins: with a maximum of 50 and a minimum of 80, the
    // result is 80.
    return std::max(std::min(length, m_MaxSize[axis]), m_MinSize[axis]);
}

float UiRect::PreferredWidth() {
    if (m_Wanted.x >= 0)
        return m_Wanted.x;
    if (!m_PreferredWidth) {
        float width = 0;
        for (UiElement* element : Elements())
            width = std::max(width, element->ContentWidth());
        m_PreferredWidth = Bounded(0, width);
    }
    return *m_PreferredWidth;
}

float UiRect::PreferredHeight(float width) {
    if (m_Wanted.y >= 0)
        return m_Wanted.y;
    // Only the last width asked for is remembered, since content such as wrapped text has another
    // height at another width.
    if (!m_HeightAtWidth || m_HeightAtWidth->x != width) {
        float height = 0;
        for (UiElement* element : Elements())
            height = std::max(height, element->ContentHeight(width));
        m_HeightAtWidth = Vec2(width, Bounded(1, height));
    }
    return m_HeightAtWidth->y;
}

void UiRect::Arrange(Rect area) {
    const Vec2 size = area.Size();
    const Vec2 change = glm::abs(size - std::exchange(m_Area, area).Size());
    // Children are placed relative to this corner, so a mere move needs no new layout.
    // `Invalidate` clears `m_Arranged` all the way up, which leads the pass down to what changed
    // while untouched branches of the same size stop here.
    if (m_Arranged && change.x + change.y < 0.001f)
        return;
    bool inGroup = false;
    // Every element gets its call, even after one has already arranged the children.
    for (UiElement* element : Elements())
        inGroup |= element->ArrangeChildren(size);
    for (UiRect* child : Children()) {
        if (!inGroup || child->m_IgnoresLayout)
            child->ArrangeByAnchors(size);
    }
    m_Arranged = true;
}

void UiRect::ArrangeByAnchors(Vec2 parentSize) {
    const Rect span{parentSize * m_AnchorMin + m_Insets.min, parentSize * m_AnchorMax - m_Insets.max};
    const auto spans = [this](int axis) { return m_Wanted[axis] < 0 && m_AnchorMin[axis] != m_AnchorMax[axis]; };
    Vec2 size;
    // The width comes first because the height may depend on it. In a parent 200 wide, anchors 0
    // and 1 with insets of 10 span 10 to 190, so the width is 180 unless bounded.
    size.x = spans(0) ? Bounded(0, span.Size().x) : PreferredWidth();
    size.y = spans(1) ? Bounded(1, span.Size().y) : PreferredHeight(size.x);
    // The pivot shares out the room left over: a width held to 100 in the span 10 to 190 starts at
    // 10 + 80 * 0.5 = 50. Where both anchors are one point, the span is empty and the pivot lands
    // on it.
    const Vec2 corner = span.min + (span.Size() - size) * m_Pivot + m_Offset;
    Arrange({corner, corner + size});
}

// Placement

bool UiRect::TakePose() {
    const Object& object = Owner();
    object.Matrix(); // read, so that the next move is reported
    const Pose pose{object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
    return std::exchange(m_Pose, pose) != pose;
}

void UiRect::Inherit(const Placement& parent, bool withPose) {
    Affine local{.origin = m_Area.min};
    if (withPose) {
        TakePose();
        const Vec2 pivot = m_Area.Size() * m_Pivot;
        local.x = Vec2(m_Pose.rotation * kRight) * m_Pose.scale.x;
        local.y = Vec2(m_Pose.rotation * kUp) * m_Pose.scale.y;
        // Keeps the pivot in place under scale and roll. For a size of 100 x 40, a central pivot
        // and a scale of 2, the origin moves by (50, 20) - (100, 40) = (-50, -20), and the centre
        // stays where it was.
        local.origin += Vec2(m_Pose.position) + pivot - local.x * pivot.x - local.y * pivot.y;
    }
    m_Placement = parent;
    m_Placement.toCanvas = parent.toCanvas * local;
    for (const UiElement* element : Elements())
        element->Adjust(m_Placement);
}

Rect UiRect::Surface() const { return Grown({Vec2(0), m_Area.Size()}, m_CoversScreen ? kBeyondAnyScreen : 0); }

Ref<Canvas> UiRect::RootCanvas() const {
    // Follows the objects and not `m_Parent`, which may not be set yet, and passes nested canvases
    // on its way.
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        if (const Ref<Canvas> canvas = object->Get<Canvas>(); canvas && canvas->IsRoot())
            return canvas;
    }
    return {};
}

Ref<Canvas> UiRect::Refreshed() {
    const Ref<Canvas> root = Owner().ActiveInHierarchy() ? RootCanvas() : Ref<Canvas>();
    if (root)
        root->Refresh();
    return root;
}

// Without an active canvas the wanted size has to do, with 0 for an automatic side.
Vec2 UiRect::Size() { return Refreshed() ? m_Area.Size() : glm::max(m_Wanted, Vec2(0)); }

const Placement& UiRect::Placed() {
    Refreshed();
    return m_Placement;
}

std::optional<Rect> UiRect::ToScreen(Rect canvasRect) {
    // Callers must have made sure that there is a root. All four corners are needed, since a
    // canvas in the world may appear tilted; if one has no pixel, there is no result.
    const Ref<Canvas> root = RootCanvas();
    std::optional<Rect> around;
    for (const Vec2& corner : {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kBottomLeft, Anchor::kBottomRight}) {
        const std::optional<Vec2> pixel = root->ToScreen(canvasRect.min + canvasRect.Size() * corner);
        if (!pixel)
            return {};
        around = around ? Rect{glm::min(around->min, *pixel), glm::max(around->max, *pixel)} : Rect{*pixel, *pixel};
    }
    return around;
}

std::optional<Rect> UiRect::ScreenRect() {
    return Refreshed() ? ToScreen(m_Placement.toCanvas.Around({Vec2(0), m_Area.Size()})) : std::nullopt;
}

std::optional<Rect> UiRect::VisibleScreenRect() {
    if (!Refreshed() || m_Placement.alpha <= 0)
        return {};
    Rect shown = m_Placement.toCanvas.Around({Vec2(0), m_Area.Size()});
    // The clip is in canvas space, so it is applied before the corners are turned into pixels.
    shown = Intersection(shown, m_Placement.clip.value_or(shown));
    const std::optional<Rect> pixels = HasArea(shown) ? ToScreen(shown) : std::nullopt;
    if (!pixels)
        return {};
    shown = Intersection(*pixels, {Vec2(0), Application::Current().screenSize});
    return HasArea(shown) ? std::optional(shown) : std::nullopt;
}

std::optional<Vec2> UiRect::ScreenToLocal(Vec2 pixel) {
    const Ref<Canvas> root = Refreshed();
    const std::optional<Vec2> point = root ? root->FromScreen(pixel) : std::nullopt;
    if (!point)
        return {};
    const Vec2 local = m_Placement.toCanvas.Undo(*point);
    // The sum is not finite if either part isn't, as happens when the rectangle is scaled to
    // nothing.
    return std::isfinite(local.x + local.y) ? std::optional(local) : std::nullopt;
}

std::optional<Vec2> UiRect::LocalToScreen(Vec2 point) {
    const Ref<Canvas> root = Refreshed();
    return root ? root->ToScreen(m_Placement.toCanvas * point) : std::nullopt;
}

void UiRect::MoveToScreenPoint(Vec2 pixel) {
    if (!Refreshed() || !m_Parent)
        return;
    // Solves the origin in `Inherit` for the position. For the parent's point (300, 200), a corner
    // at (250, 150), a size of 100 x 40 and a central pivot, the position is (0, 30).
    if (const std::optional<Vec2> point = m_Parent->ScreenToLocal(pixel))
        Owner().SetLocalPosition(Vec3(*point - m_Area.min - m_Area.Size() * m_Pivot, 0));
}

} // namespace tb
