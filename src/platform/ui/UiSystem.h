#pragma once

#include "platform/scene/System.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiRect.h"

namespace tb {

class InputField;
class ScrollList;

/// Hands pointer and key events to the canvases, and the canvases to the drawing system.
class UiSystem final : public SystemOf<UiSystem>, public IInputListener {
public:
    UiSystem();
    ~UiSystem() override;

    /// A press that moves this far, in canvas units, scrolls the list around it.
    static constexpr float kDragThreshold = 10;

    /// Keeps screen canvases off a strip along the bottom, for a banner. 0 gives it back.
    void ReserveBottom(float pixels) { m_ReservedBottom = pixels; }
    /// The pixels that neither notches nor the banner take.
    Rect SafeArea() const;

    /// The rectangle that would take a press here.
    Ref<UiRect> TargetAt(Vec2 pixel, int pointer = PointerEvent::kMouse);
    /// Whether a press here would be kept from the world.
    bool IsOver(Vec2 position) override;

    Ref<InputField> Focused() const { return m_Focused; }
    void SetFocused(Ref<InputField> field) { m_Focused = field; }
    void Enter(Canvas& canvas);
    void Leave(Canvas& canvas);

private:
    struct Press {
        int pointer = 0;
        Vec2 start;
        Ref<UiRect> target;
        Ref<ScrollList> list; // takes over when the pointer has moved far enough
        bool heard = false;   // the target's handlers were told of it
        bool seeThrough = false;
    };

    void BeginFrame() override;
    void Draw() override;
    bool OnPointer(const PointerEvent& event) override;
    bool OnWheel(Vec2 position, float notches) override;
    bool HasTextFocus() const override { return bool(m_Focused); }
    void OnEditKey(Key key) override;
    void OnText(std::string_view text) override;

    bool Begin(int pointer, Vec2 position);
    bool Move(int pointer, Vec2 position);
    bool End(int pointer, std::optional<Vec2> position);
    void HandToList(Press& press, Vec2 position);
    Press* Find(int pointer);
    bool IsHeld(const UiRect& target) const;
    void Hover(Ref<UiRect> target);
    void RefreshScreens();
    /// A finger that lands on nothing of its own presses a button close by.
    Ref<UiRect> TargetNear(Vec2 pixel, int pointer);
    UiRect* HitOnScreen(Vec2 pixel, int pointer);
    UiRect* HitInWorld(Vec2 pixel, int pointer);

    std::vector<Canvas*> m_Screens;
    std::vector<Canvas*> m_Layers; // the screens and the canvases in them, back to front
    std::vector<Canvas*> m_InWorld;
    std::vector<Press> m_Presses;
    Ref<UiRect> m_Hovered;
    Ref<InputField> m_Focused;
    float m_ReservedBottom = 0;
};

} // namespace tb
