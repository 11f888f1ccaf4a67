/*
 * Places one shaped text in boxes given as shares of its own single line, and checks whether it
 * wraps, shrinks or overflows.
 */
#include "platform/text/TextLayout.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

using TextFittingTest = EngineTest;

TEST_F(TextFittingTest, WrapsAtSpacesAndShrinksBeforeItSplitsAWordOrOverflows) {
    TextLayout layout;
    layout.Shape(ParseRichText("Mantequilla 🧈 fresca", 20), 20);
    EXPECT_EQ(std::ranges::count(layout.Glyphs(), FontFace::Emoji, &TextLayout::Glyph::face), 1);
    const Vec2 line = layout.Measure(1000);

    const auto place = [&](Vec2 share, bool wraps) {
        layout.Place(line * share, {.wraps = wraps, .smallest = 0.5f});
        return std::tuple(layout.LineCount(), layout.Scale() < 1, layout.Overflows());
    };
    EXPECT_EQ(place({1, 1}, true), std::tuple(1, false, false));
    EXPECT_EQ(place({0.8f, 2}, true), std::tuple(2, false, false));
    EXPECT_EQ(place({0.8f, 1}, true), std::tuple(1, true, false));
    // Height is ample here, so it is the width of the longest word that forces the shrinking.
    EXPECT_EQ(place({0.45f, 9}, true), std::tuple(2, true, false));
    // Half size still needs 0.5 of the width, so 0.3 overflows.
    EXPECT_EQ(place({0.3f, 9}, false), std::tuple(1, true, true));
}

} // namespace
} // namespace tb
