/*
 * Builds the template of a speech bubble that hangs 2.1 above its parent: a world-space canvas
 * with a paper body, a localized label and two tails. The shapes are only made here; references to
 * them go to one CustomerSpeech on the root.
 */
#include "content/people/SpeechBubble.h"

#include "content/ui/Kit.h"
#include "customers/shopping/CustomerSpeech.h"

namespace tb {

Template SpeechBubbleTemplate() {
    return {"Speech", [](Object& root) {
                root.SetLocalPosition({0, 2.1f, 0});
                Object& bubble = root.AddChild("Bubble");
                const auto canvas = Kit::WorldCanvas(bubble, "Face", {}, {340, 130}, 0.9f, CanvasRenderer::Kind::OnTop);
                const auto addTail = [&](auto anchor, Vec2 offset) -> Object& {
                    const auto tail = Kit::Panel(canvas, "Tail", Palette::kPaper, 3).Size(24, 24);
                    tail.At(anchor, offset).Pivot(Anchor::kCenter).Owner().SetLocalEuler({0, 0, 45});
                    return tail.Owner();
                };
                // The body stops 20 short of the canvas's lower edge, so the lower tail is centred
                // 20 up, right on the body's edge. The body reaches the canvas's top, so the upper
                // tail needs no offset.
                Object& tailBelow = addTail(Anchor::kBottom, {0, -20});
                Object& tailAbove = addTail(Anchor::kTop, {0, 0});
                const auto body = Kit::Panel(canvas, "Body", Palette::kPaper, 26).Fill({0, 0, 0, 20});
                const auto words = Kit::LocalizedLabel(body, "Text", {}, Theme::kHeading.Centered()).Fill({16, 8});

                CustomerSpeech& speech = root.Add<CustomerSpeech>();
                speech.m_Bubble = bubble;
                speech.m_PlaceWhileServing = {0, -0.95f, 0};
                speech.m_TailBelow = tailBelow;
                speech.m_TailAbove = tailAbove;
                speech.m_LocalizeStringEvent = words;
                speech.m_SpeechText = words.Get<Text>();
            }};
}

} // namespace tb
