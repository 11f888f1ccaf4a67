/*
 * Runs the lookup of texts against small string folders written on the spot, then against the
 * strings of the game itself, and last through a label in a scene. The temporary folders come into
 * play by pointing the application's assets folder at them, which has to happen before the first
 * lookup or load.
 */
#include "platform/localization/Localization.h"
#include "platform/assets/Assets.h"
#include "platform/core/Application.h"
#include "platform/core/Guard.h"
#include "platform/localization/LocalizedText.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

TEST(LocalizationTest, FillsGapsAndFallsBackToTheDefaultLanguage) {
    const TempFolder assets;
    WriteFile(assets.Path() / "strings/en/Locale.json", R"({"name": "English"})");
    WriteFile(assets.Path() / "strings/de/Locale.json", R"({"name": "Deutsch"})");
    WriteFile(assets.Path() / "strings/en/T.json", R"({"gaps": "{1}{0} {own} {global} {2} {{0}}", "only": "English"})");
    Application::Current().assetsFolder = assets.Path();

    Localization::SetGlobal("own", "hidden");
    Localization::SetGlobal("global", "g");
    // Inserted text is not expanded again, so argument 0 shows up as a literal {1}. The string's
    // own value "o" hides the global "hidden", {2} has no argument and stays as written, and
    // doubled braces turn into single ones.
    EXPECT_EQ((LocalizedString{{"T", "gaps"}, {"{1}", "b"}, {{"own", "o"}}}.Resolve()), "b{1} o g {2} {0}");

    EXPECT_FALSE(Localization::SelectLocale("fr"));
    // Index 1 is German although "de" sorts before "en": the default language comes first.
    EXPECT_TRUE(Localization::SelectLocale(1));
    EXPECT_EQ(Localization::SelectedLocale().name, "Deutsch");
    // German has no table T here, so the English text is used. A key that no language has comes
    // back as itself.
    EXPECT_EQ(Localization::Get({"T", "only"}), "English");
    EXPECT_EQ(Localization::Get({"T", "nowhere"}), "nowhere");
}

TEST(LocalizationTest, EveryLanguageOfTheGameHasEveryText) {
    for (const Locale& locale : Localization::AvailableLocales()) {
        Localization::SelectLocale(locale.code);
        // The English tables set the list, so a key that exists only in another language goes
        // unnoticed.
        for (const std::filesystem::path table : Assets::List("strings/en")) {
            for (const auto& [key, text] : Assets::Load("strings/en/" + table.string()).Members())
                EXPECT_TRUE(Localization::Has({table.stem(), key})) << locale.code << " " << table << " " << key;
        }
    }
}

TEST(LocalizationTest, AMalformedTextIsRefusedByFileAndField) {
    const TempFolder assets;
    WriteFile(assets.Path() / "strings/en/Locale.json", R"({"name": "English"})");
    // The brace is never closed.
    WriteFile(assets.Path() / "strings/en/T.json", R"({"day": "Day {0"})");
    Application::Current().assetsFolder = assets.Path();
    EXPECT_THAT(Localization::Load, testing::ThrowsMessage<FatalError>(testing::ContainsRegex("en/T.json.*day")));
}

using LocalizedTextTest = EngineTest;

TEST_F(LocalizedTextTest, FollowsItsArgumentsAndTheLanguageEvenWhileHidden) {
    Object& label = Object::Create("Label");
    const Text& text = label.Add<Text>();
    LocalizedText& localized = label.Add<LocalizedText>(LocalizationEntry{"HUD", "day"});
    localized.SetArguments({"3"});
    EXPECT_EQ(text.Value(), "Day 3");
    label.SetActive(false);
    // The label is inactive and no frame is stepped, so the new text has to be written during the
    // switch itself.
    Localization::SelectLocale("es");
    EXPECT_EQ(text.Value(), "Día 3");
    localized.SetEntry({"HUD", "nowhere"});
    // The message names the file of the selected language, where the entry would have to be added.
    EXPECT_TRUE(Logged("strings/es/HUD.json has no entry \"nowhere\""));
}

} // namespace
} // namespace tb
