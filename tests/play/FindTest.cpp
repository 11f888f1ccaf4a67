/*
 * Builds a small scene and checks that the find command lists the objects carrying a component,
 * with their path and their pose in the world.
 */
#include "support/EngineTest.h"

namespace tb {
namespace {

class Marker final : public Component {};

class FindTest : public EngineTest {};

// The pose is the world's, with every angle read back in 0..360.
TEST_F(FindTest, AnswersEachObjectsWorldPose) {
    Build([] {
        Object& stand = Object::Create("Stand", {1, 0, 2}, Euler({0, 30, 0}));
        stand.AddChild("Sign", {0, 1, 0}, Euler({-20, -90, 0})).Add<Marker>();
        Object::Create("Plain").Add<Marker>();
    });

    const Json found = Do("find Marker")["objects"];
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0]["path"], "Stand/Sign");
    const std::vector<float> at = found[0].at("position"), rotation = found[0].at("rotation");
    EXPECT_THAT(at, testing::Pointwise(testing::FloatNear(1e-4f), {1.0f, 1.0f, 2.0f}));
    // The sign's yaw is 30 - 90 = -60, read back as 300, and its pitch of -20 reads as 340.
    EXPECT_THAT(rotation, testing::Pointwise(testing::FloatNear(1e-3f), {340.0f, 300.0f, 0.0f}));
    EXPECT_EQ(found[1].at("rotation"), Json::array({0, 0, 0}));
}

} // namespace
} // namespace tb
