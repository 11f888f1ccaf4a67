/*
 * Feeds short texts to the two CSV readers, then fills a small struct from a row through its
 * member list. ReadNew understands quoted cells and rejects a row longer than its header, while
 * Read splits plainly and passes over what it cannot use. The last test covers the lookup by
 * member name and the debug text built on the same list.
 */
#include "foundation/framework/sheets/CSVOnlineReader.h"
#include "foundation/framework/sheets/DebugTool.h"

#include <gtest/gtest.h>

namespace tb {
namespace {

using namespace CSVOnlineReader;

struct Monster {
    int health = 1;
    float speed = 1;
    std::string name;
    bool secret = false;
    static inline int legs = 4;

    int Doubled() const { return 2 * health; }
    void SetDoubled(int value) { health = value / 2; }

    // The list holds one member of each sort that the sheet code treats differently: public,
    // private, static and property.
    static std::vector<MemberInfo<Monster>> Members() {
        using Info = MemberInfo<Monster>;
        return {Info::Field("health", &Monster::health),
                Info::Field("speed", &Monster::speed),
                Info::Field("name", &Monster::name),
                Info::Field("secret", &Monster::secret, Info::Kind::Private),
                Info::StaticField("legs", legs),
                Info::Property("Doubled", &Monster::Doubled, &Monster::SetDoubled)};
    }
};

TEST(SheetsTest, TheQuotedReaderFollowsStandardCsv) {
    // The line break at the end opens one more row, whose single empty cell belongs to "a"; "b" is
    // absent from it.
    EXPECT_EQ(ReadNew("a,b\r\n1,2\r\n"), (Rows{{{"a", "1"}, {"b", "2"}}, {{"a", ""}}}));
    // With a repeated header the first column wins here, so "late" is dropped.
    EXPECT_EQ(ReadNew("a,\"b\",c,a\n\"x,\ny\",\"say \"\"hi\"\"\",\"\",late"),
              (Rows{{{"a", "x,\ny"}, {"b", "say \"hi\""}, {"c", ""}}}));
    EXPECT_EQ(ReadNew(""), Rows());
    EXPECT_THROW(ReadNew("a\n1,2"), SheetError);
}

TEST(SheetsTest, TheSimpleReaderSkipsLinesWithoutAFirstCell) {
    // Here the last of the repeated columns wins, giving 3. Quotes come off the header but stay in
    // the cells, and the 4, which has no header, is ignored.
    EXPECT_EQ(Read("\"a\",b,a\r\n1,\"2\",3,4\r\n,5\n6"), (Rows{{{"a", "3"}, {"b", "\"2\""}}, {{"a", "6"}}}));
    EXPECT_EQ(Read(std::nullopt), Rows());
}

TEST(SheetsTest, RowsFillPublicFieldsAndSkipWhatDoesNotParse) {
    // A cell that does not parse leaves the default, so health stays 1. The private member is not
    // filled, and legs is static, so the 6 outlasts this monster.
    auto monster =
        Create<Monster>({{"health", "x"}, {"speed", "2.5"}, {"name", " Bo"}, {"secret", "true"}, {"legs", "6"}});
    EXPECT_EQ(DebugTool::GetInnerData(monster),
              "Public health: 1\nPublic speed: 2.5\nPublic name:  Bo\nPrivate secret: False\nPublic legs: 6\n");
    // The setter halves 42, so health becomes 21. Fields and properties are looked up apart, hence
    // the empty result for "Doubled" as a field.
    SetPropertyValue(monster, "Doubled", 42);
    EXPECT_EQ(std::any_cast<int>(GetFieldValue(monster, "health")), 21);
    EXPECT_FALSE(GetFieldValue(monster, "Doubled").has_value());
    // Channels are cut off, not rounded: 0.5 * 255 = 127.5 becomes 7F.
    EXPECT_EQ(DebugTool::Color("hi", {1, 0.5f, 0}), "<color=#FF7F00>hi</color>");
}

} // namespace
} // namespace tb
