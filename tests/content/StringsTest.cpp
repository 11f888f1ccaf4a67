/*
 * Compares the Spanish string tables with the English ones, file by file. Each table is reduced to
 * its keys and the gaps in each text, so the wording is free but a missing key or gap fails.
 */
#include "support/PlayTest.h"

#include <map>
#include <regex>
#include <set>

namespace tb {
namespace {

/// By key, the gaps that the game fills in that text.
std::map<std::string, std::set<std::string>> GapsOf(const std::filesystem::path& table) {
    static const std::regex gap(R"(\{\w+\})");
    const Json texts = Json::parse(ReadFile(table));
    std::map<std::string, std::set<std::string>> gaps;
    for (const auto& [key, value] : texts.items()) {
        // A named copy, because the token iterators point into it.
        const std::string text = value;
        // The entry is made even for a text without gaps, so that its key takes part in the
        // comparison. A set ignores order and repeats, which a translation may change.
        gaps[key].insert(std::sregex_token_iterator(text.begin(), text.end(), gap), std::sregex_token_iterator());
    }
    return gaps;
}

TEST(Strings, SpanishHasEveryEnglishTextWithTheSameGaps) {
    const std::filesystem::path strings = Game::DefaultAssets() / "strings";
    for (const std::filesystem::path& english : std::filesystem::directory_iterator(strings / "en"))
        EXPECT_EQ(GapsOf(strings / "es" / english.filename()), GapsOf(english)) << english.filename();
}

} // namespace
} // namespace tb
