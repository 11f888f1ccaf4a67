/*
 * Scrolls a list until the given control comes near the middle of its view. Each round measures
 * the remaining distance anew and then makes one drag or turns the wheel by one notch, so an
 * overshoot can be put right by the next round. A control outside a list that can scroll is left
 * alone.
 */
#include "playtest/ScrollTo.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UiSystem.h"

namespace tb {
namespace {

using Kind = InputEvent::Kind;

constexpr int kFinger = 93;
constexpr int kMostStrokes = 200;

Ref<ScrollList> ListHolding(const UiRect& control) {
    for (Ref<Object> object = control.Owner().Parent(); object && !object->Get<Canvas>(); object = object->Parent()) {
        if (const Ref<ScrollList> list = object->Get<ScrollList>(); list && list->Range() > 0)
            return list;
    }
    return {};
}

/// How far the list must move to have the control in its middle; 0 when it is well inside, or can come no nearer.
float DistanceToGo(ScrollList& list, UiRect& control) {
    const int axis = list.Axis();
    const float view = list.Frame().Size()[axis];
    const Vec2 middle = list.Frame().Placed().toCanvas.Undo(control.Placed().toCanvas * (control.Size() * 0.5f));
    const float away = middle[axis] - view / 2;
    // Limits the way to what the list can still travel: a control 300 away in a list with 250 left
    // gives 250.
    const float possible = std::clamp(away, -list.Position(), list.Range() - list.Position());
    return std::abs(away) < view * 0.45f || std::abs(possible) < 1 ? 0 : possible;
}

// In the padding along the near side, clear of sliders and of the thumb.
Vec2 PixelAlong(ScrollList& list, float along) {
    Vec2 point(1);
    point[list.Axis()] = along;
    const std::optional<Vec2> pixel = list.Frame().LocalToScreen(point);
    if (!pixel)
        throw PlaytestError(list.Owner().Path() + " is hidden");
    return *pixel;
}

void Drag(Playtest& game, ScrollList& list, float distance) {
    const float view = list.Frame().Size()[list.Axis()];
    // At least twice the drag threshold, so that it counts as a drag. A view of 400 allows 340 at
    // most, from 370 to 30 along the list, as the content follows the finger.
    const float stroke =
        std::copysign(std::clamp(std::abs(distance), 2 * UiSystem::kDragThreshold, view * 0.8f + 20), distance);
    const Vec2 to = PixelAlong(list, (view - stroke) / 2);
    game.Finger(kFinger, Kind::FingerDown, PixelAlong(list, (view + stroke) / 2));
    game.Step(2);
    game.Finger(kFinger, Kind::FingerMove, to);
    game.Wait(0.15f); // at rest, so that the list does not glide on
    game.Finger(kFinger, Kind::FingerUp, to);
    game.Step();
}

void Wheel(Playtest& game, ScrollList& list, float distance) {
    game.MoveMouseTo(PixelAlong(list, list.Frame().Size()[list.Axis()] / 2));
    game.Scroll(distance > 0 ? -1 : 1);
    game.Step();
}

} // namespace

void ScrollTo(Playtest& game, UiRect& control) {
    const Ref<ScrollList> list = ListHolding(control);
    for (int strokes = 0; list && strokes < kMostStrokes; ++strokes) {
        const float distance = DistanceToGo(*list, control);
        const float before = list->Position();
        if (distance == 0)
            return;
        const int pointer = game.Device() == InputDevice::Touch ? kFinger : PointerEvent::kMouse;
        // What lies on top at the middle of the list must belong to it, or the input would go
        // elsewhere.
        const Ref<UiRect> top =
            UiSystem::Instance().TargetAt(PixelAlong(*list, list->Frame().Size()[list->Axis()] / 2), pointer);
        if (!top || !top->Owner().IsWithin(list->Owner()))
            throw PlaytestError(list->Owner().Path() + " is covered");
        (pointer == kFinger ? Drag : Wheel)(game, *list, distance);
        // No movement means that further strokes would not help either.
        if (list->Position() == before)
            return;
    }
}

} // namespace tb
