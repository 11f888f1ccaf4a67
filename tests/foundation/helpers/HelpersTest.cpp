/*
 * Checks the conversion between amounts and rich text, and the helpers that run over time. The
 * text tests are tables of input and expected result. The timed tests change the time scale and
 * let the engine run with Wait, which shows whether a helper follows game time or real time.
 */
#include "foundation/helpers/Extensions.h"
#include "foundation/helpers/HelperRoutines.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

TEST(ExtensionsTest, WritesMoney) {
    // The cents are set at 0.8 of the given size, 36 * 0.8 = 28.8. The tie of 2.125 goes to the
    // even 12, while 2.135f lies slightly below its decimal value and gives 13. A small negative
    // amount keeps its sign even when it rounds to zero, but negative zero has none.
    const std::pair<float, const char*> cases[] = {
        {0, "$0.<size=28.8>00"},      {-0.0f, "$0.<size=28.8>00"},        {-0.004f, "-$0.<size=28.8>00"},
        {2.125f, "$2.<size=28.8>12"}, {2.135f, "$2.<size=28.8>13"},       {-3.25f, "-$3.<size=28.8>25"},
        {0.999f, "$1.<size=28.8>00"}, {12345.5f, "$12345.<size=28.8>50"}, {NAN, "$NaN"},
    };
    for (const auto& [money, text] : cases)
        EXPECT_EQ(Extensions::ToMoneyText(money, 36), text);
}

TEST(ExtensionsTest, ReadsTypedAmounts) {
    // A comma is read as the decimal point, so "1,5" is 1.5 but "1,234.5" has two points and
    // fails. Parentheses or a trailing minus make an amount negative. Unreadable text, unpaired
    // signs and values too large for a float all give 0.
    const std::pair<const char*, float> cases[] = {
        {"$12.<size=28.8>50", 12.5f},
        {"-$3.<size=20>25", -3.25f},
        {"1,5", 1.5f},
        {"$7", 7},
        {" 7. ", 7},
        {".5", 0.5f},
        {"($2)", -2},
        {"2-", -2},
        {"+1e2", 100},
        {"", 0},
        {"$", 0},
        {"abc", 0},
        {"1,234.5", 0},
        {"12<", 0},
        {"1>2", 0},
        {"--1", 0},
        {"(1", 0},
        {"nan", 0},
        {"1e99", 0},
    };
    for (const auto& [text, amount] : cases)
        EXPECT_EQ(Extensions::TryParseToFloat(text), amount) << text;
    // A tag starts at the last "<" before its ">", so only "<b>" is removed and "<a" stays.
    EXPECT_EQ(Extensions::Raw("$1,<a<b>5"), "1.<a5");
    // Without a tag in the text even the leading dollar is kept.
    EXPECT_EQ(Extensions::Raw("$1,5"), "$1.5");
    EXPECT_EQ(Extensions::Raw("<b>$5"), "$5"); // only a leading dollar goes
}

using HelpersTest = EngineTest;

TEST_F(HelpersTest, ANoticesLifetimeCountsFromTheStartOfItsFadeAndStandsStillWithItsClock) {
    auto& group = Object::Create("Notice").Add<CanvasGroup>();
    bool reset = false;
    // The 2 seconds include the fade-in of 0.3, and the fade-out of 0.5 follows, so the end is due
    // at 2.5. The waits reach 2.4 and 2.6 seconds of game time; the 5 seconds at scale 0 do not
    // count.
    Extensions::OpenAnimation(group, 0.3f, 0.5f, 2, [&] { reset = true; }, false);
    Wait(1.9f);
    Time::SetScale(0);
    Wait(5);
    EXPECT_EQ(group.Alpha(), 1);
    Time::SetScale(1);
    Wait(0.5f);
    EXPECT_FALSE(reset);
    Wait(0.2f);
    EXPECT_TRUE(reset);
    EXPECT_EQ(group.Alpha(), 0);
}

TEST_F(HelpersTest, TimersKeepToTheirClocks) {
    auto& owner = Object::Create("Timers").Add<Component>();
    std::string heard;
    int boxed = 0, repeats = 0;
    Time::SetScale(0);
    owner.StartRoutine(Helper::StartAction([&] { heard += "game "; }, 1));
    owner.StartRoutine(Helper::StartActionRealTime([&] { heard += "real "; }, 1));
    // The condition holds only from the first repeat to the second, so it has to be polled within
    // that half second.
    owner.StartRoutine(Helper::StartAction([&] { heard += "condition "; }, [&] { return repeats == 1; }));
    owner.StartRoutine(Helper::StartThread([&] { ++repeats; }, [&] { return repeats == 3; }, {}, 0.5f));
    owner.StartRoutine(Helper::StartThread([&] { ++boxed; }, 2, [&] { heard += "boxed"; }));
    Wait(3);
    // At scale 0 the real-time action, the condition and the repeats all go on, while the action
    // on game time waits for the scale to return.
    EXPECT_EQ(heard, "condition real ");
    EXPECT_EQ(repeats, 3);
    Time::SetScale(1);
    Wait(3);
    EXPECT_EQ(heard, "condition real game boxed");
    EXPECT_EQ(boxed, 50);
}

} // namespace
} // namespace tb
