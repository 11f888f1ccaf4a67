/*
 * Brings a canvas up to date in two steps: Refresh settles the layout and gathers the rects back
 * to front, and Repaint turns them into meshes. The staleness kept on the root's frame decides how
 * much of this is done again. A canvas that stands alone enters the UiSystem, while nested ones
 * are gathered and painted by their root.
 */
#include "platform/ui/Canvas.h"

#include "platform/drawing/Camera.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiSystem.h"

#include "platform/core/Application.h"

namespace tb {

void Canvas::SetSortingOrder(int order) { Change(m_SortingOrder, order, Stale::Placement); }

void Canvas::SetInteractive(bool interactive) { m_Interactive = interactive; }

bool Canvas::StandsAlone() const {
    // A world canvas is a root wherever it hangs. For a screen canvas the search starts at the
    // parent, so that it does not find itself.
    const Ref<Object> parent = Owner().Parent();
    return m_World || !parent || !parent->GetInParents<Canvas>();
}

void Canvas::OnEnable() {
    UiElement::OnEnable();
    m_IsRoot = StandsAlone();
    if (m_IsRoot)
        UiSystem::Instance().Enter(*this);
    if (m_Renderer)
        m_Renderer->SetEnabled(true);
}

void Canvas::OnDisable() {
    UiElement::OnDisable();
    // Clearing the flag here keeps a canvas that never entered from being told to leave.
    if (std::exchange(m_IsRoot, false))
        UiSystem::Instance().Leave(*this);
    if (m_Renderer)
        m_Renderer->SetEnabled(false);
}

void Canvas::OnHierarchyChanged() {
    if (!IsRunning() || std::exchange(m_IsRoot, StandsAlone()) == m_IsRoot)
        return;
    if (m_IsRoot)
        UiSystem::Instance().Enter(*this);
    else
        UiSystem::Instance().Leave(*this);
}

void Canvas::FitScreen() {
    const Rect viewport =
        m_UsesSafeArea ? UiSystem::Instance().SafeArea() : Rect{Vec2(0), Application::Current().screenSize};
    // Without an area the scale would be 0, and Refresh divides by it, so the last good viewport
    // stays.
    if (!HasArea(viewport) || !Change(m_Viewport, viewport, Stale::Layout))
        return;
    const Vec2 scales = viewport.Size() / kLeastScreen;
    // The smaller ratio keeps both sides long enough: 1920 x 1200 pixels give 1.5 and 1.67, so the
    // scale is 1.5 and the canvas measures 1280 x 800 units.
    m_Scale = std::min(scales.x, scales.y);
}

bool Canvas::TakePoses() {
    // The frame of a world canvas has its pose taken but does not count as moved: the object's
    // matrix carries it, and canvas space stays the same.
    const auto moved = [this](UiRect* rect) { return rect->TakePose() && !(m_World && rect == &Frame()); };
    const auto anyMoved = [&](const Canvas* layer) { return std::ranges::any_of(layer->m_Rects, moved); };
    return anyMoved(this) || std::ranges::any_of(m_Nested, anyMoved);
}

void Canvas::Refresh() {
    UiRect& frame = Frame();
    if (!m_World)
        FitScreen();
    // The flag may be cleared without reading the poses, because a frame that is already this
    // stale is placed again anyway.
    if (std::exchange(frame.m_MayHaveMoved, false) && frame.m_Stale < Stale::Placement && TakePoses())
        frame.m_Stale = Stale::Placement;
    if (frame.m_Stale < Stale::Placement)
        return;

    if (frame.m_Stale == Stale::Layout)
        frame.Arrange({Vec2(0), m_World ? m_World->size : m_Viewport.Size() / m_Scale});
    m_Rects.clear();
    m_Nested.clear();
    frame.Inherit({.toCanvas = {{m_Scale, 0}, {0, m_Scale}, m_Viewport.min}}, !m_World);
    Gather(frame, *this);
    frame.m_Stale = Stale::Paint;
}

void Canvas::Gather(UiRect& rect, Canvas& layer) {
    layer.m_Rects.push_back(&rect);
    Placement inner = rect.m_Placement;
    if (inner.look != ControlLook::Disabled)
        inner.look = ControlLook::Normal;
    if (rect.m_Clips) {
        // Clips only shrink on the way down: the own surface is cut by the inherited clip, or by
        // itself when there is none.
        const Rect own = inner.toCanvas.Around(rect.Surface());
        inner.clip = Intersection(own, inner.clip.value_or(own));
    }
    for (UiRect* child : rect.Children()) {
        child->Inherit(inner, true);
        Canvas* nested = child->m_Canvas.Get();
        if (nested) {
            nested->m_Rects.clear();
            // Reset before the recursion below copies the placement, so the nested canvas and its
            // branch escape the clips around them.
            child->m_Placement.clip.reset();
            // A newcomer goes after its equals and so in front of them: 5 added to 0, 5, 10 lands
            // between 5 and 10.
            m_Nested.insert(std::ranges::upper_bound(m_Nested, nested->m_SortingOrder, {}, &Canvas::m_SortingOrder),
                            nested);
        }
        Gather(*child, nested ? *nested : layer);
    }
}

void Canvas::Repaint(const Frustum* view) {
    Refresh();
    if (Frame().m_Stale == Stale::Nothing || (m_World && view && !MayBeSeen(*view)))
        return;
    Frame().m_Stale = Stale::Nothing;
    if (m_World && !m_Renderer) {
        m_Renderer = Owner().Add<CanvasRenderer>();
        m_Renderer->m_Kind = m_World->kind;
        m_Renderer->SetToLocal(ToObject());
    }

    const UiPainter::Medium medium{.onScreen = !m_World, .unit = m_World ? m_World->metresPerUnit : m_Scale};
    CanvasMesh& mesh = m_World ? m_Renderer->Edit() : m_Mesh;
    mesh.Clear();
    UiPainter::PaintAll(m_Rects, mesh, medium);
    for (Canvas* nested : m_Nested) {
        nested->m_Mesh.Clear();
        // In the world there is one renderer, so nested canvases append to its mesh in sorted
        // order. On the screen each fills its own.
        UiPainter::PaintAll(nested->m_Rects, m_World ? mesh : nested->m_Mesh, medium);
    }
}

// What it showed last must not stay in view either, and the renderer judges that by the same box.
bool Canvas::MayBeSeen(const Frustum& view) const {
    if (m_Renderer && m_Renderer->IsSeen(view))
        return true;
    const Mat4 toWorld = Owner().Matrix() * ToObject();
    const auto seen = [&](const UiRect* rect) {
        const std::optional<Rect> reach = UiPainter::Reach(*rect);
        return reach && view.Sees(Bounds::Flat(*reach).Transformed(toWorld));
    };
    const auto anySeen = [&](const Canvas* layer) { return std::ranges::any_of(layer->m_Rects, seen); };
    return anySeen(this) || std::ranges::any_of(m_Nested, anySeen);
}

// Seen from +z, the reader's right is the object's -x.
Mat4 Canvas::ToObject() const {
    const float unit = m_World->metresPerUnit;
    Mat4 matrix(1);
    matrix[0].x = matrix[1].y = -unit;
    // For 1000 x 500 units at 0.001, the top left (0, 0) lands at (0.5, 0.25) and the bottom right
    // at (-0.5, -0.25).
    matrix[3] = Vec4(m_World->size * unit * 0.5f, 0, 1);
    return matrix;
}

std::optional<Vec2> Canvas::ToScreen(Vec2 point) const {
    if (!m_World)
        return point;
    const Camera camera = Camera::Main();
    if (Owner().ToLocal(camera.position).z <= 0)
        return {};
    return camera.WorldToScreen(Owner().ToWorld(ToObject() * Vec4(point, 0, 1)));
}

std::optional<Vec2> Canvas::FromScreen(Vec2 pixel) const {
    if (!m_World)
        return pixel;
    const Ray ray = Camera::Main().ScreenToRay(pixel);
    const Vec3 origin = Owner().ToLocal(ray.origin);
    // The difference of two transformed points is free of the object's translation, as a direction
    // must be.
    const Vec3 direction = Owner().ToLocal(ray.At(1)) - origin;
    // The ray must start in front of the plane and head towards it, which also rules out a
    // division by zero below.
    if (!(origin.z > 0 && direction.z < 0))
        return {};
    const Vec2 onPlane = origin - direction * (origin.z / direction.z);
    // Undoes ToObject: in a canvas of 1000 x 500 units at 0.001, a hit at (0.5, 0.25) gives (500 -
    // 500, 250 - 250), the top left.
    return m_World->size * 0.5f - onPlane / m_World->metresPerUnit;
}

} // namespace tb
