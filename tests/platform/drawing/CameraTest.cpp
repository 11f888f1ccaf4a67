/*
 * Checks that a camera's conversions between screen, ray and clip space agree with the pose of the
 * object behind it, and that the right view is live as views are switched. Views are built as
 * scene objects, and Camera::Main is read again after each change.
 */
#include "platform/drawing/Camera.h"

#include "support/EngineTest.h"

namespace tb {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, RaysScreenPointsAndTheProjectionAgreeWithNoFrameOfLag) {
    Ref<Object> eye;
    Build([&] { eye = Object::Create("Eye").Add<ViewCamera>().Owner(); });
    eye->SetPose({1, 2, 3}, Euler(20, 70, 0));

    const Camera camera = Camera::Main();
    EXPECT_LT(AngleBetween(camera.ScreenToRay({640, 360}).direction, eye->Forward()), 0.1f);
    // Pixel (0, 0) is the top left corner, so it lies at negative x and positive y for the eye,
    // and at (-1, 1) after the division by w.
    const Vec3 topLeft = camera.ScreenToRay({0, 0}).At(5);
    EXPECT_LT(eye->ToLocal(topLeft).x, 0);
    EXPECT_GT(eye->ToLocal(topLeft).y, 0);
    EXPECT_LT(glm::length(camera.WorldToScreen(topLeft).value()), 0.1f);
    const Vec4 clip = camera.ViewProjection() * Vec4(topLeft, 1);
    EXPECT_LT(glm::distance(Vec2(clip) / clip.w, Vec2(-1, 1)), 0.001f);
    EXPECT_FALSE(camera.WorldToScreen(eye->Position() - eye->Forward()));
}

TEST_F(CameraTest, ASceneOpensOnItsViewAndLaterViewsAreBlendedTo) {
    Ref<ViewCamera> first, second;
    Build([&] {
        first = Object::Create("First", {10, 0, 0}).Add<ViewCamera>();
        second = Object::Create("Second", {20, 0, 0}).Add<ViewCamera>();
    });
    EXPECT_EQ(Camera::Main().position.x, 20);

    second->SetEnabled(false);
    Wait(first->m_BlendTime / 2);
    // Halfway through the blend from 20 to 10.
    EXPECT_NEAR(Camera::Main().position.x, 15, 1);
    Wait(first->m_BlendTime);
    EXPECT_EQ(Camera::Main().position.x, 10);

    // The higher priority must win over the view enabled last.
    first->SetPriority(1);
    second->SetEnabled(true);
    EXPECT_TRUE(first->IsLive());
}

} // namespace
} // namespace tb
