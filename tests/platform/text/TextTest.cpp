/*
 * Checks which tags the parser understands, which it leaves as text, and how a shaped text fits
 * its box. The parser tests compare complete runs or the stripped text, while the layout test
 * varies the box.
 */
#include "platform/text/TextLayout.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

TEST(RichText, TagsNestAndAnUnclosedOneRunsToTheEnd) {
    using enum TextRun::Kind;
    const Color blue = Color::Hex(0x6CD3FB);
    // The number after the text is the byte offset in the tagged string: "a" follows 15 bytes of
    // colour tag, and "b" stands at 16 + 10 = 26. A picture has the offset of its tag.
    EXPECT_THAT(ParseRichText("<color=#6CD3FB>a<size=50%>b</size></color><sprite=0><size=12.5><b>c<sprite name=\"E\">", 20),
                testing::ElementsAre(TextRun{Text, "a", 15, 20, false, blue}, TextRun{Text, "b", 26, 10, false, blue},
                                     TextRun{Icon, "warning", 42, 20}, TextRun{Text, "c", 66, 12.5f, true},
                                     TextRun{KeyCap, "E", 67, 12.5f, true}));
}

TEST(RichText, WhatIsNoTagStaysText) {
    for (const char* text : {"1 < 2 > 0", "<", "<size=big>", "<size=nan>", "<color=#12>", "<icon=>", "<i>", "a<b"})
        EXPECT_EQ(StripTags(text), text);
    // A closing tag with nothing open vanishes, the first "<" stays because the tag begins at the
    // second, and <br> becomes a line break.
    EXPECT_EQ(StripTags("</size></b><<b>x<br>"), "<x\n");
}

using TextLayoutTest = EngineTest;

TEST_F(TextLayoutTest, WrapsAtSpacesAndShrinksBeforeItSplitsAWordOrOverflows) {
    TextLayout layout;
    layout.Shape(ParseRichText("Mantequilla 🧈 fresca", 20), 20);
    EXPECT_EQ(std::ranges::count(layout.Glyphs(), FontFace::Emoji, &TextLayout::Glyph::face), 1);
    const Vec2 line = layout.Measure(1000);

    // Gives line count, shrunk and overflowing, in that order.
    const auto place = [&](Vec2 share, bool wraps) {
        layout.Place(line * share, {.wraps = wraps, .smallest = 0.5f});
        return std::tuple(layout.LineCount(), layout.Scale() < 1, layout.Overflows());
    };
    EXPECT_EQ(place({1, 1}, true), std::tuple(1, false, false));
    EXPECT_EQ(place({0.8f, 2}, true), std::tuple(2, false, false));
    EXPECT_EQ(place({0.8f, 1}, true), std::tuple(1, true, false));
    EXPECT_EQ(place({0.45f, 9}, true), std::tuple(2, true, false));
    EXPECT_EQ(place({0.3f, 9}, false), std::tuple(1, true, true));
}

} // namespace
} // namespace tb
