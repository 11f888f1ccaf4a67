/*
 * Checks the rich text parser by describing its runs as short strings, and the text layout by
 * shaping and placing text. The parser cases are pairs of input and expected description at a base
 * size of 20. The wrapping test measures its text on one wide line and derives its boxes from
 * that, so it needs no fixed font widths.
 */
#include "platform/text/TextLayout.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

/// Each run as "text@size", with "*" for bold, "#colour", and "icon:" or "key:" before a picture.
std::string Describe(std::string_view tagged) {
    std::string description;
    for (const TextRun& run : ParseRichText(tagged, 20)) {
        // The kind of the run is the index, so the order here must match the enum.
        constexpr const char* kKinds[] = {"", "icon:", "key:"};
        description += fmt::format("[{}{}@{}{}{}]", kKinds[int(run.kind)], run.text, run.size, run.bold ? "*" : "",
                                   run.color ? "#" + run.color->ToHexRGB() : "");
    }
    return description;
}

TEST(RichText, ReadsTagsAndLeavesTheRestAsText) {
    // Percent and em refer to the base of 20 and not to the enclosing size: 1.5em inside 50% gives
    // 30. A size never falls below 1, as -99 shows. A closing tag ends its own kind, so </color>
    // leaves bold on.
    const std::pair<const char*, const char*> cases[] = {
        {"$12.<size=28.8>50", "[$12.@20][50@28.8]"},
        {"<size=50%>a<size=1.5em>b</size>c</size>d", "[a@10][b@30][c@10][d@20]"},
        {"<size=+4>a<size=-99>b", "[a@24][b@1]"},
        {"<color=#6CD3FB>3<b>!</color> items", "[3@20#6CD3FB][!@20*#6CD3FB][ items@20*]"},
        {"<color=white>a</color></color></b>b", "[a@20#FFFFFF][b@20]"},
        {"<sprite=0> <sprite name=E>", "[icon:warning@20#FFB020][ @20][key:E@20]"},
        {"1 < 2 <b>3 > 2", "[1 < 2 @20][3 > 2@20*]"},
        {"<size=nan><color=#12><sprite=7><>", "[<size=nan><color=#12><sprite=7><>@20]"},
        {"a<size=12", "[a<size=12@20]"},
    };
    for (const auto& [tagged, runs] : cases)
        EXPECT_EQ(Describe(tagged), runs) << tagged;
}

class TextLayoutTest : public EngineTest {
protected:
    static TextLayout Shaped(std::string_view text) {
        TextLayout layout;
        layout.Shape(ParseRichText(text, 20), 20);
        return layout;
    }
};

TEST_F(TextLayoutTest, WrapsAtSpacesThenShrinksThenOwnsUpToOverflowing) {
    TextLayout layout = Shaped("fresh bread daily");
    const Vec2 line = layout.Measure(1000);

    layout.Place(line, {.smallest = 0.5f});
    EXPECT_EQ(std::tuple(layout.LineCount(), layout.Scale()), std::tuple(1, 1.0f));
    // Too narrow for one line but with height to spare, so it wraps at full size.
    layout.Place({line.x * 0.8f, 100}, {.smallest = 0.5f});
    EXPECT_EQ(std::tuple(layout.LineCount(), layout.Scale()), std::tuple(2, 1.0f));
    // "fresh bread " takes 12 characters, so this is the caret before "daily".
    EXPECT_EQ(layout.CaretX(12), 0) << "the last word starts the second line";

    // With the height of a single line a second one cannot fit, so the text shrinks to roughly the
    // width share of 0.8.
    layout.Place({line.x * 0.8f, line.y}, {.smallest = 0.5f, .alignment = {1, 0}});
    EXPECT_NEAR(layout.Scale(), 0.78f, 0.03f);
    EXPECT_FLOAT_EQ(layout.Extent().max.x, line.x * 0.8f);
    EXPECT_FALSE(layout.Overflows());

    layout.Place({0, 0}, {.smallest = 0.5f});
    EXPECT_TRUE(layout.Overflows());
}

TEST_F(TextLayoutTest, TakesEachCharacterFromAFaceThatHasIt) {
    // The unknown icon yields no glyph, which leaves three faces for four items, and its name is
    // logged.
    const TextLayout layout = Shaped("ñ🍎<icon=check><icon=no_such_thing>");
    std::vector<FontFace> faces;
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        EXPECT_FALSE(FontLibrary::Instance().Rasterize(glyph.face, glyph.id, 24).pixels.empty());
        faces.push_back(glyph.face);
    }
    EXPECT_THAT(faces, testing::ElementsAre(FontFace::Regular, FontFace::Emoji, FontFace::Icons));
    EXPECT_TRUE(Logged("no_such_thing"));
}

} // namespace
} // namespace tb
