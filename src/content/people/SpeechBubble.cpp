#include "content/people/SpeechBubble.h"

#include "content/ui/Kit.h"
#include "customers/shopping/CustomerSpeech.h"

namespace tb {

Template SpeechBubbleTemplate() {
    return {"Speech", [](Object& root) {
                root.SetLocalPosition({0, 2.1f, 0});
                Object& bubble = root.AddChild("Bubble");
                const auto canvas = Kit::WorldCanvas(bubble, "Face", {}, {340, 130}, 0.9f, CanvasRenderer::Kind::OnTop);
                const auto tail = Kit::Panel(canvas, "Tail", Palette::kPaper, 3).Size(24, 24);
                tail.At(Anchor::kBottom, {0, -20}).Pivot(Anchor::kCenter).Owner().SetLocalEuler({0, 0, 45});
                const auto body = Kit::Panel(canvas, "Body", Palette::kPaper, 26).Fill({0, 0, 0, 20});
                const auto words = Kit::LocalizedLabel(body, "Text", {}, Theme::kHeading.Centered()).Fill({16, 8});

                CustomerSpeech& speech = root.Add<CustomerSpeech>();
                speech.m_Bubble = bubble;
                speech.m_PlaceWhileServing = {0, -0.55f, 0};
                speech.m_LocalizeStringEvent = words;
                speech.m_SpeechText = words.Get<Text>();
            }};
}

} // namespace tb
