#include "content/people/SpeechBubble.h"

#include "content/ui/Kit.h"
#include "customers/shopping/CustomerSpeech.h"

namespace tb {

Template SpeechBubbleTemplate() {
    return {"Speech", [](Object& root) {
                root.SetLocalPosition({0, 2.1f, 0});
                const auto canvas =
                    Kit::WorldCanvas(root, "Bubble", {}, {340, 130}, 1.05f, CanvasRenderer::Kind::Floating);
                const auto tail =
                    Kit::Panel(canvas, "Tail", Palette::kPaper, 3).At(Anchor::kBottom, {0, -8}).Size(24, 24);
                tail.Pivot(Anchor::kCenter).At(Anchor::kBottom, {0, -8}).Owner().SetLocalEuler({0, 0, 45});
                const auto body = Kit::Panel(canvas, "Body", Palette::kPaper, 26).Fill({0, 0, 0, 20});
                const auto words = Kit::LocalizedLabel(body, "Text", {}, Theme::kHeading.Centered()).Fill({16, 8});

                CustomerSpeech& speech = root.Add<CustomerSpeech>();
                speech.m_LocalizeStringEvent = words;
                speech.m_SpeechText = words.Get<Text>();
            }};
}

} // namespace tb
