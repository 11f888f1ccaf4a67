/*
 * Pins down exact results of the core helpers: signal delivery, rounding and printing, rotation
 * signs, random ranges and asset faults. The tests share no fixture, so each builds what it needs
 * from plain values.
 */
#include "platform/assets/Assets.h"
#include "platform/core/Guard.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/core/Signal.h"

#include <gmock/gmock.h>

namespace tb {
namespace {

TEST(Signal, RaisesOverASnapshotInOrderAndForgetsTheDead) {
    Signal<int> signal;
    Referable owner;
    auto shortLived = std::make_unique<Referable>();
    std::string heard;
    signal.Connect(&owner, [&](int depth) {
        heard += 'a';
        if (depth > 0)
            return;
        signal.Connect(&owner, [&](int) { heard += 'n'; });
        // The nested raise takes its own snapshot, which already holds the new listener, and adds
        // "asbn". Back in the outer raise, 's' has lost its owner and 'n' came too late, so just
        // 'b' follows: a + asbn + b.
        signal.Raise(1);
        shortLived.reset();
    });
    signal.Connect(shortLived.get(), [&](int) { heard += 's'; });
    signal.Connect(&owner, [&](int) { heard += 'b'; });
    signal.Raise(0);
    EXPECT_EQ(heard, "aasbnb");
}

TEST(Numbers, RoundHalvesToEvenAndPrintSevenDigits) {
    // 0.125 and 0.375 are exact in binary, so these are true ties: 12.5 goes to 12 and 37.5 to 38.
    EXPECT_EQ(RoundToCents(0.125f), 0.12f);
    EXPECT_EQ(RoundToCents(0.375f), 0.38f);
    EXPECT_EQ(RoundToCents(0.1f + 0.2f), 0.3f);
    for (const auto& [value, text] : {std::pair{0.1f, "0.1"}, {1.0f / 3, "0.3333333"}, {-0.0f, "0"}, {1e7f, "1E+07"}})
        EXPECT_EQ(ToText(value), text);
}

TEST(Space, PositiveYawTurnsRightAndPositivePitchLooksDown) {
    EXPECT_NEAR((Yaw(90) * kForward).x, 1, 1e-6f);
    EXPECT_NEAR((Euler(90, 0, 0) * kForward).y, -1, 1e-6f);
    EXPECT_LT(glm::distance(ToEuler(Euler(-10, -90, 5)), Vec3(350, 270, 5)), 1e-3f);
}

TEST(Random, OnlyFloatDrawsReachTheMaximum) {
    // A source stuck at the top of its range shows that the int overload excludes its upper bound,
    // while the float one includes it.
    Random::SetSource([] { return 1.0; });
    EXPECT_EQ(Random::Range(2, 5), 4);
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 5);
    Random::Seed(1);
}

TEST(Assets, AFaultNamesTheFileAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"list": [{}]})", "a.json: list[0].speed is missing"},
        {R"({"list": [{"speed": "x"}]})", "a.json: list[0].speed must be a number"},
        {R"({"list": [{"speed": 11}]})", "a.json: list[0].speed must be from 0 to 10"},
        {R"({"list": )", "a.json: parse error at line 1"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { AssetNode::Parse(text, "a.json")["list"].Items()[0]["speed"].Float(0, 10); },
                    testing::ThrowsMessage<FatalError>(testing::StartsWith(message)));
}

} // namespace
} // namespace tb
