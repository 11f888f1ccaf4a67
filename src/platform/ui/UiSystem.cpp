/*
 * Leads pointer, wheel and key input to UI rectangles, and repaints the canvases. A press looks
 * for its target once, in `Begin`; moves and the release then go by the stored `Press`, whatever
 * lies under the pointer by then, unless `HandToList` gives it to a scroll list. Screen canvases
 * are tried before those in the world. `BeginFrame` ends presses whose target is gone and updates
 * the hover, and `Draw` gathers the screen layers into one overlay in their sorting order.
 */
#include "platform/ui/UiSystem.h"

#include "platform/core/Application.h"
#include "platform/core/Guard.h"
#include "platform/drawing/Camera.h"
#include "platform/drawing/DrawingSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollList.h"

namespace tb {
namespace {

constexpr float kTapSlack = 0.02f; // of the screen's height
constexpr float kFingerReach = 14; // units on each side, which bring the smallest button to 48 dp on a phone

constexpr int kMouse = PointerEvent::kMouse;

// Handlers that aren't running don't count, so a rectangle whose handlers are all switched off is
// treated as having none.
template <class Test> bool AnyHandler(const UiRect& rect, Test test) {
    return std::ranges::any_of(rect.Owner().Components(), [&](const auto& component) {
        const auto* handler = dynamic_cast<const IPointerHandler*>(component.get());
        return handler && component->IsRunning() && std::invoke(test, *handler);
    });
}

bool HasHandler(const UiRect& rect) {
    return AnyHandler(rect, [](const IPointerHandler&) { return true; });
}

bool IsSeeThrough(const UiRect& rect) { return AnyHandler(rect, &IPointerHandler::IsSeeThrough); }

/// Also reaches handlers that an earlier one has just hidden, so that each hears the end of its press.
template <class Call> void Tell(Ref<UiRect> rect, Call call) {
    if (!rect)
        return;
    // Each handler is checked again right before its call, because an earlier one may have
    // destroyed it.
    for (const Ref<IPointerHandler>& handler : rect->Owner().GetAll<IPointerHandler>()) {
        if (handler && handler.template As<Component>()->Enabled())
            Guard([&] { call(*handler); });
    }
}

/// The topmost rectangle that takes a press at a point of canvas space.
UiRect* HitIn(const Canvas& layer, Vec2 point, int pointer) {
    // Later rectangles are painted over earlier ones, hence the reverse order. Placements are read
    // as they are, so the canvas must have been refreshed.
    for (UiRect* rect : layer.Rects() | std::views::reverse) {
        const Placement& placed = rect->LastPlacement();
        if (!placed.takesInput || placed.alpha <= 0 || (placed.clip && !placed.clip->Contains(point)) ||
            !rect->Surface().Contains(placed.toCanvas.Undo(point)))
            continue;
        // A mouse goes through a see-through handler, while a finger is stopped by it and may
        // still turn out to be a tap on the world. A rectangle that blocks input stops both.
        if (rect->BlocksInput() || (HasHandler(*rect) && !(pointer == kMouse && IsSeeThrough(*rect))))
            return rect;
    }
    return nullptr;
}

/// The nearest list around the rectangle that has something to scroll. A nested canvas floats free of those outside it.
Ref<ScrollList> ListAround(const UiRect& rect) {
    // Starts with the rectangle's own object. A list with nothing to scroll is passed over, so
    // that one further out gets the drag.
    for (Ref<Object> object = rect.Owner(); object && !object->Get<Canvas>(); object = object->Parent()) {
        const Ref<ScrollList> list = object->Get<ScrollList>();
        if (list && list->IsRunning() && list->Range() > 0 && list->Frame().LastPlacement().interactable)
            return list;
    }
    return {};
}

/// A surface that only blocks, such as a card in a button, passes its presses to a handler around it.
UiRect* HandlerOf(UiRect& hit) {
    for (Ref<Object> object = hit.Owner(); object; object = object->Parent()) {
        UiRect& rect = UiRect::Of(*object);
        if (HasHandler(rect) && !IsSeeThrough(rect))
            return &rect;
        // Stops below a parent that covers the screen: a press on a dialog's card must not count
        // as one on the backdrop behind it. If no handler is found, the surface itself keeps the
        // press.
        if (object->Get<Canvas>() || (object->Parent() && UiRect::Of(*object->Parent()).CoversScreen()))
            break;
    }
    return &hit;
}

std::optional<Pointer> PointerOn(UiRect& rect, int id, Vec2 position) {
    const std::optional<Vec2> local = rect.ScreenToLocal(position);
    if (!local)
        return {};
    // A finger rolls as it lifts, and a pressed button sinks.
    const float slack = id == kMouse ? 3 : kFingerReach + UiSystem::kDragThreshold / 2;
    return Pointer{id, position, *local, Grown(rect.Surface(), slack).Contains(*local)};
}

} // namespace

UiSystem::UiSystem() { InputSystem::Instance().SetListener(this); }

UiSystem::~UiSystem() {
    // The input system may be gone before this one.
    if (InputSystem* input = InputSystem::TryInstance())
        input->SetListener(nullptr);
}

Rect UiSystem::SafeArea() const {
    const Application& application = Application::Current();
    const Vec4 insets = application.safeInsets;
    return {{insets.x, insets.y}, application.screenSize - Vec2(insets.z, insets.w + m_ReservedBottom)};
}

// The lists hold plain pointers, so a canvas must leave before it is destroyed, and `IsInWorld`
// must answer the same then as it did here.
void UiSystem::Enter(Canvas& canvas) { (canvas.IsInWorld() ? m_InWorld : m_Screens).push_back(&canvas); }

void UiSystem::Leave(Canvas& canvas) { std::erase(canvas.IsInWorld() ? m_InWorld : m_Screens, &canvas); }

// Finding what is under the pointer

void UiSystem::RefreshScreens() {
    const auto insert = [this](Canvas* layer) {
        // `upper_bound` puts a layer after those of equal order: orders 0, 5, 0 give 0, 0, 5, with
        // the later 0 above the first.
        m_Layers.insert(std::ranges::upper_bound(m_Layers, layer->SortingOrder(), {}, &Canvas::SortingOrder), layer);
    };
    m_Layers.clear();
    for (Canvas* screen : m_Screens) {
        screen->Refresh();
        insert(screen);
        std::ranges::for_each(screen->Nested(), insert);
    }
}

UiRect* UiSystem::HitOnScreen(Vec2 pixel, int pointer) {
    RefreshScreens();
    for (const Canvas* layer : m_Layers | std::views::reverse) {
        // A pixel needs no conversion here, as the canvas space of a screen canvas is the screen's
        // pixels.
        if (UiRect* hit = HitIn(*layer, pixel, pointer))
            return hit;
    }
    return nullptr;
}

UiRect* UiSystem::HitInWorld(Vec2 pixel, int pointer) {
    UiRect* nearest = nullptr;
    float nearestDistance = Camera::kFar;
    for (Canvas* canvas : m_InWorld) {
        const std::optional<Vec2> point = canvas->IsInteractive() ? canvas->FromScreen(pixel) : std::nullopt;
        if (!point)
            continue;
        canvas->Refresh();
        UiRect* hit = HitIn(*canvas, *point, pointer);
        // A nested canvas wins over the one it is in, and a later one over those before it.
        for (const Canvas* nested : canvas->Nested()) {
            if (UiRect* above = HitIn(*nested, *point, pointer))
                hit = above;
        }
        // Canvases are compared by the distance of their objects, not of the point that was hit.
        const float distance = glm::distance(canvas->Owner().Position(), Camera::Main().position);
        if (hit && distance < nearestDistance) {
            nearest = hit;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Ref<UiRect> UiSystem::TargetAt(Vec2 pixel, int pointer) {
    if (!Rect{Vec2(0), Application::Current().screenSize}.Contains(pixel))
        return {};
    UiRect* hit = HitOnScreen(pixel, pointer);
    // The world gets its chance only where the screen has nothing or something see-through, which
    // remains the target if there is nothing behind it.
    if (!hit || IsSeeThrough(*hit)) {
        if (UiRect* behind = HitInWorld(pixel, pointer))
            hit = behind;
    }
    return hit && !HasHandler(*hit) ? HandlerOf(*hit) : hit;
}

// Each probe finds what is topmost, so a covered button stays out of reach.
Ref<UiRect> UiSystem::TargetNear(Vec2 pixel, int pointer) {
    const Ref<UiRect> exact = TargetAt(pixel, pointer);
    // Only a finger that missed gets help. Bare surfaces, see-through handlers and lists count as
    // a miss, since a button may lie right beside the finger.
    if (pointer == kMouse || (exact && HasHandler(*exact) && !IsSeeThrough(*exact) && !exact->Get<ScrollList>()))
        return exact;
    const Vec2 scales = SafeArea().Size() / Canvas::kLeastScreen;
    // From units to pixels: at a scale of 2.5 the reach is 35, and the probes go out 17.5 and then
    // 35 pixels. The first button found wins.
    const float reach = kFingerReach * std::min(scales.x, scales.y);
    for (const float distance : {reach / 2, reach}) {
        for (const Vec2& direction : {Vec2(0, -1), Vec2(0, 1), Vec2(-1, 0), Vec2(1, 0)}) {
            const Ref<UiRect> near = TargetAt(pixel + direction * distance, pointer);
            if (near && near->Get<Button>())
                return near;
        }
    }
    return exact;
}

bool UiSystem::IsOver(Vec2 position) { return bool(TargetAt(position)); }

// Presses

UiSystem::Press* UiSystem::Find(int pointer) {
    // The result points into `m_Presses` and goes bad once a press is added or removed.
    const auto found = std::ranges::find(m_Presses, pointer, &Press::pointer);
    return found == m_Presses.end() ? nullptr : &*found;
}

bool UiSystem::IsHeld(const UiRect& target) const {
    return std::ranges::any_of(m_Presses, [&](const Press& p) { return p.heard && p.target.Get() == &target; });
}

bool UiSystem::OnPointer(const PointerEvent& event) {
    switch (event.phase) {
    case PointerEvent::Phase::Down: return Begin(event.pointer, event.position);
    case PointerEvent::Phase::Move: return Move(event.pointer, event.position);
    case PointerEvent::Phase::Up: return End(event.pointer, event.position);
    case PointerEvent::Phase::Cancel: return End(event.pointer, {});
    }
    return false;
}

bool UiSystem::Begin(int pointer, Vec2 position) {
    // Ends a press of the same pointer that was never released, so that each pointer has one entry
    // at most.
    End(pointer, {});
    const Ref<UiRect> target = TargetNear(position, pointer);
    // A press anywhere but on the focused field ends the editing, even one that hits no UI at all.
    if (m_Focused && (!target || &m_Focused->Frame() != target.Get()))
        m_Focused->Unfocus();
    if (!target)
        return false;

    const std::optional<Pointer> event = PointerOn(*target, pointer, position);
    // A press on something not interactable, or already held by another pointer, is stored but not
    // heard: the UI still takes it, and its handlers learn nothing. There is no list to hand it to
    // when a handler keeps its drags.
    const Press press{.pointer = pointer,
                      .start = position,
                      .target = target,
                      .list = AnyHandler(*target, &IPointerHandler::KeepsDrag) ? nullptr : ListAround(*target),
                      .heard = event && target->LastPlacement().interactable && !IsHeld(*target),
                      .seeThrough = IsSeeThrough(*target)};
    // Stored before the handlers are told, so that `IsHeld` is already true for them.
    m_Presses.push_back(press);
    if (press.heard)
        Tell(target, [&](IPointerHandler& handler) { handler.OnPointerDown(*event); });
    return true;
}

bool UiSystem::Move(int pointer, Vec2 position) {
    Press* press = Find(pointer);
    if (!press)
        return false;
    // Once past the slack it is no tap any more, even if the pointer comes back. On a screen 1080
    // high that is 21.6 pixels.
    if (glm::distance(position, press->start) > kTapSlack * Application::Current().screenSize.y)
        press->seeThrough = false;
    if (press->list)
        HandToList(*press, position);
    // A copy, because a handler may change the list of presses.
    const Press held = *press;
    if (const auto event = held.heard && held.target ? PointerOn(*held.target, pointer, position) : std::nullopt)
        Tell(held.target, [&](IPointerHandler& handler) { handler.OnPointerDrag(*event); });
    return true;
}

void UiSystem::HandToList(Press& press, Vec2 position) {
    UiRect& window = press.list->Frame();
    const int axis = press.list->Axis();
    const std::optional<Pointer> start = PointerOn(window, press.pointer, press.start);
    const std::optional<Pointer> now = PointerOn(window, press.pointer, position);
    // Both points are measured in the list's own units and along its axis only, so a drag across
    // it leaves the press where it is. A list that another pointer holds takes no second one.
    if (!start || !now || std::abs(now->local[axis] - start->local[axis]) < kDragThreshold || IsHeld(window))
        return;
    // The new press has no list, so it is handed over only once. The old target hears a cancel and
    // not a release, which keeps a button from taking the scroll for a click.
    const Press before = std::exchange(press, {press.pointer, press.start, window, {}, true});
    if (before.heard)
        Tell(before.target, [](IPointerHandler& handler) { handler.OnPointerCancel(); });
    // The list hears of the press at its starting point, so the distance covered so far isn't
    // lost.
    Tell(window, [&](IPointerHandler& handler) { handler.OnPointerDown(*start); });
}

bool UiSystem::End(int pointer, std::optional<Vec2> position) {
    const Press* found = Find(pointer);
    if (!found)
        return false;
    // Copied and removed before anyone is told, because handlers may begin or end presses
    // themselves.
    const Press press = *found;
    std::erase_if(m_Presses, [&](const Press& other) { return other.pointer == pointer; });
    if (press.heard && press.target) {
        // With no position, or one that can't be mapped to the target, the press is cancelled.
        const std::optional<Pointer> event = position ? PointerOn(*press.target, pointer, *position) : std::nullopt;
        Tell(press.target,
             [&](IPointerHandler& handler) { event ? handler.OnPointerUp(*event) : handler.OnPointerCancel(); });
    }
    // Only now is it known to be a tap: a drag to look around must not press what it happened to start on.
    if (press.seeThrough && position)
        InputSystem::Instance().PressWorld(*position);
    return true;
}

void UiSystem::Hover(Ref<UiRect> target) {
    if (target == m_Hovered)
        return;
    // The new target is stored first, and the old one hears that it is left before the new one
    // hears that it is entered.
    Tell(std::exchange(m_Hovered, target), [](IPointerHandler& handler) { handler.OnHover(false); });
    Tell(target, [](IPointerHandler& handler) { handler.OnHover(true); });
}

void UiSystem::BeginFrame() {
    // Runs backwards because `End` takes entries out of the list.
    for (std::size_t i = m_Presses.size(); i-- > 0;) {
        if (const Press& press = m_Presses[i]; press.heard && !(press.target && press.target->IsRunning()))
            End(press.pointer, {});
    }
    const InputSystem& input = InputSystem::Instance();
    // A finger or a captured mouse hovers over nothing. While the mouse is pressed, the hover
    // stays where it was.
    if (input.IsCaptured() || Input::LastDevice() == InputDevice::Touch)
        Hover({});
    else if (!Find(kMouse))
        Hover(TargetAt(input.MousePosition()));
}

bool UiSystem::OnWheel(Vec2 position, float notches) {
    const Ref<UiRect> target = TargetAt(position);
    if (const Ref<ScrollList> list = target ? ListAround(*target) : nullptr)
        list->Wheel(notches);
    // The UI takes the wheel even if no list scrolls.
    return bool(target);
}

// Like `OnText`, it may be called only while a field has the focus.
void UiSystem::OnEditKey(Key key) { m_Focused->Edit(key); }

void UiSystem::OnText(std::string_view text) { m_Focused->Type(text); }

void UiSystem::Draw() {
    DrawingSystem* drawing = DrawingSystem::TryInstance();
    if (!drawing)
        return;
    const Frustum view(Camera::Main().ViewProjection());
    for (Canvas* canvas : m_InWorld)
        canvas->Repaint(&view);
    for (Canvas* canvas : m_Screens)
        canvas->Repaint();
    // The meshes must be repainted before they are appended. The layers then go in from the lowest
    // order to the highest, the reverse of the way hits are sought.
    RefreshScreens();
    for (const Canvas* layer : m_Layers)
        drawing->Overlay().Append(layer->Mesh());
}

} // namespace tb
