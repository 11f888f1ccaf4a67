/*
 * Drives small screen and scene widgets through their calls, simulated input and elapsed time,
 * then reads back what they changed. The validator works on text and caret alone and needs no
 * engine; the other tests run on EngineTest. Waits end shortly before or after the moment a change
 * is due, so a new duration in a widget has to be matched here. Time::SetScale(0) tells widgets
 * that run on real time from those that follow game time.
 */
#include "content/ui/Kit.h"
#include "foundation/framework/SimplePool.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "presentation/widgets/MoneyInputValidator.h"
#include "presentation/widgets/Pulses.h"
#include "presentation/widgets/framework/Bobbing.h"
#include "presentation/widgets/framework/ButtonHandler.h"
#include "presentation/widgets/framework/CameraWidgets.h"
#include "presentation/widgets/framework/DisableMe.h"
#include "presentation/widgets/framework/ObjectMovePathAnimation.h"
#include "presentation/widgets/framework/SafeAreaTop.h"
#include "presentation/widgets/framework/SkeletonWidgets.h"
#include "presentation/widgets/framework/ToggleUIHandle.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

// The first case, key by key: 1234 is taken, 5 is refused as a fifth whole digit, the comma
// becomes a point, 6 is taken, the second point and x are refused, 7 is taken and 8 is refused as
// a third decimal, which leaves 1234.67. An accepted key also strips the dollar sign and the size
// tag and moves the caret to match, while a refused one leaves text and caret untouched, as the
// third case shows. In the fourth the caret lies inside the tag, so the 2 lands where the tag was.
TEST(MoneyInputValidator, KeepsTheTextAnAmountAndTheCaretWithinIt) {
    const struct {
        std::string text;
        int caret;
        std::string typed;
        std::string result;
        int caretAfter;
    } cases[] = {
        {"", 0, "12345,6.x78", "1234.67", 7},
        {"$12.<size=20>5", 14, "0", "12.50", 5},
        {"$12.<size=20>50", 15, "0", "$12.<size=20>50", 15},
        {"$1.<size=20>5", 7, "2", "1.25", 3},
        {"$5", 0, "1", "15", 1},
        {".", 1, "5", "5", 1},
    };
    // Binds copies, since Validate edits text and caret in place and the table is const.
    for (auto [text, caret, typed, result, caretAfter] : cases) {
        for (const char character : typed)
            MoneyInputValidator::Validate(text, caret, character);
        EXPECT_EQ(std::pair(text, caret), std::pair(result, caretAfter));
    }
}

using SmallWidgetsTest = EngineTest;

TEST_F(SmallWidgetsTest, PulsesGoDownFirstAndKeepGoingWhilePaused) {
    Object& object = Object::Create("Pulsing");
    Build([&] {
        object.Add<UIFadingAnimation>().m_CanvasGroup = object.Add<CanvasGroup>();
        object.Add<UIScaleAnimation>().m_AnimatedObject = object;
    });
    Time::SetScale(0);
    // x is the alpha and y the scale expected at the end of each swing: low, back to full, low
    // again, at 0.58, 1.16 and 1.74 s.
    for (const Vec2& end : {Vec2(0.2f, 0.9f), Vec2(1), Vec2(0.2f, 0.9f)}) {
        Wait(0.58f);
        EXPECT_NEAR(object.Get<CanvasGroup>()->Alpha(), end.x, 0.05f);
        EXPECT_NEAR(object.LocalScale().x, end.y, 0.01f);
    }
}

TEST_F(SmallWidgetsTest, TimedWidgetsKeepTheirTimes) {
    Object& icon = Object::Create("Icon");
    Object& walker = Object::Create("Walker");
    Build([&] {
        auto& animation = icon.Add<IconAnimUI>();
        animation.nameAnim = "wave";
        animation.timeDelayAnim = 1;
        animation.body = icon.Add<CanvasSkeleton>(std::make_shared<SkeletonData>(SkeletonData{{}, {}, {{"wave", 5}}}));
        icon.Add<MoveTopDown>();
        icon.Add<DisableMe>().time = 1.5f;
        auto& path = walker.Add<ObjectMovePathAnimation>();
        path.pathType = ObjectMovePathAnimation::PathType::Linear;
        path.pointTransforms = {Object::Create("A", {2, 0, 0}), Object::Create("B", {2, 0, 2})};
    });
    const auto first = icon.Get<CanvasSkeleton>()->Current(0);
    ASSERT_TRUE(first);
    // The checks fall at 0.48, 1.08 and 1.58 s: before and after the animation delay of 1 s, and
    // after the 1.5 s of DisableMe.
    Wait(0.48f);
    EXPECT_NEAR(icon.LocalPosition().y, -10, 0.1f);
    EXPECT_NEAR(walker.Position().x, 2, 0.1f);
    EXPECT_EQ(icon.Get<CanvasSkeleton>()->Current(0), first);
    Wait(0.6f);
    EXPECT_NE(icon.Get<CanvasSkeleton>()->Current(0), first);
    EXPECT_EQ(walker.Position(), Vec3(2, 0, 2));
    Wait(0.5f);
    EXPECT_FALSE(icon.ActiveSelf());
}

TEST_F(SmallWidgetsTest, AComboPlaysOnceAndGoesBackToItsPoolAfterTwoSecondsOfGameTime) {
    const Template source("Combo", [](Object& root) {
        const auto data = std::make_shared<SkeletonData>(SkeletonData{{}, {}, {{"animation", 0.5f}}});
        root.Add<Effect>().skeletonGraphic = root.Add<CanvasSkeleton>(data);
    });
    const Ref<Effect> effect = SimplePool::Spawn(source)->Get<Effect>();
    Step();
    effect->ShowCombo();
    const auto track = effect->skeletonGraphic->Current(0);
    ASSERT_TRUE(track);
    EXPECT_EQ(track->animation, "animation");
    EXPECT_FALSE(track->loop);

    // Game time reaches 1.9 s, stands still for a second and ends at 2.1 s; on real time the
    // effect would be back in its pool during the pause.
    Wait(1.9f);
    Time::SetScale(0);
    Wait(1);
    EXPECT_EQ(SimplePool::GetStackCount(source), 0);
    Time::SetScale(1);
    Wait(0.2f);
    EXPECT_EQ(SimplePool::GetStackCount(source), 1);
}

TEST_F(SmallWidgetsTest, AFeatureButtonBobsItsPartAndSwitchesItsOutline) {
    const auto outline = Kit::Panel(Kit::Screen("Screen", 0), "Outline", kWhite);
    Object& button = Object::Create("Button");
    Object& moving = button.AddChild("Moving");
    Build([&] {
        auto& feature = button.Add<AnimButtonFeatureBox>();
        // One panel plays both outlines, so its scale and its colour can be checked together.
        feature.outLine = outline;
        feature.outLineBtn = outline;
        feature.ogMove = moving;
    });
    Wait(0.48f);
    EXPECT_NEAR(moving.LocalPosition().y, -10, 0.2f);
    Wait(0.5f);
    EXPECT_NEAR(moving.LocalPosition().y, 0, 0.2f);

    auto& feature = *button.Get<AnimButtonFeatureBox>();
    feature.OffOutLine();
    EXPECT_EQ(std::pair(outline.Owner().LocalScale().x, outline->Color()), std::pair(0.01f, kWhite.WithAlpha(0)));
    feature.OnOutLine();
    EXPECT_EQ(std::pair(outline.Owner().LocalScale().x, outline->Color()), std::pair(1.0f, kWhite));

    // The bob starts again from where the part stands, so the low point is measured from restart;
    // a bob left over from before would add its own movement.
    button.SetActive(false);
    button.SetActive(true);
    const float restart = moving.LocalPosition().y;
    Wait(0.48f);
    EXPECT_NEAR(moving.LocalPosition().y, restart - 10, 0.2f); // one bob, not two
}

TEST_F(SmallWidgetsTest, ABillboardFacesItsObjectElseTheCamera) {
    Object& board = Object::Create("Board");
    auto& billboard = board.Add<OrthoBillBoard>();
    billboard.FacedObject = Object::Create("Target", {5, 0, 0});
    Object& eye = Object::Create("Eye", {0, 0, -5});
    eye.Add<ViewCamera>();
    Step();
    EXPECT_NEAR(glm::dot(board.Forward(), Vec3(1, 0, 0)), 1, 1e-4f);

    billboard.FacedObject = {};
    Step();
    EXPECT_NEAR(glm::dot(board.Forward(), Vec3(0, 0, -1)), 1, 1e-4f);

    eye.DestroyNow();
    Step(); // with nothing to face it stays as it is
    EXPECT_NEAR(glm::dot(board.Forward(), Vec3(0, 0, -1)), 1, 1e-4f);
}

TEST_F(SmallWidgetsTest, ClicksSwitchAndDoubleClicksAreToldApart) {
    const auto screen = Kit::Screen("Screen", 0);
    std::string heard;
    auto& handler = Kit::Box(screen, "Handler").At(Anchor::kLeft).Size(80, 80).Add<ButtonHandler>();
    handler.m_OnClick.Connect(&handler, [&] { heard += "click "; });
    handler.m_OnDoubleClick.Connect(&handler, [&] { heard += "double "; });
    const auto frame = Kit::BareButton(screen, "Switch").At(Anchor::kRight);
    auto& toggle = frame.Add<ToggleUIHandle>();
    toggle.clickBtn = frame;
    toggle.farmeBG = frame.Get<Image>();
    toggle.choiceImg = Kit::Panel(frame, "Knob", kWhite);
    toggle.onPosTrans = frame.Owner().AddChild("On", {20, 0, 0});
    toggle.offPosTrans = frame.Owner().AddChild("Off", {-20, 0, 0});
    // Begins in the on state without calling back: heard has no "on" in front of the first click.
    toggle.Init([&] { heard += "on "; }, [&] { heard += "off "; }, true);

    // The second press comes soon enough to count as a double click and raises no second click;
    // after 0.4 s a press is a single click again.
    for (const char* command :
         {"press Screen/Handler", "press Screen/Handler", "press Screen/Switch", "wait 0.4", "press Screen/Handler"})
        Do(command);
    EXPECT_EQ(heard, "click double off click ");
    EXPECT_EQ(toggle.choiceImg->Owner().LocalPosition().x, -20);
}

TEST_F(SmallWidgetsTest, APinchZoomsEitherKindOfCamera) {
    Object& eye = Object::Create("Eye");
    ViewCamera& view = eye.Add<ViewCamera>();
    eye.Add<PinchZoom>();
    eye.Add<MatchWidth>();
    Do("touch 0 down 100 100");
    Do("touch 1 down 300 100");
    Do("touch 1 move 280 100");
    Step(3);
    EXPECT_FLOAT_EQ(view.m_FieldOfView, 70);
    EXPECT_TRUE(Logged("desiredHalfHeight 10.8333"));

    view.m_Orthographic = true;
    Do("touch 1 move 900 100");
    // A point 0.1 above the view axis lands on the top edge, so spreading the fingers from 180 to
    // 800 pixels has zoomed the orthographic view in to a half height of 0.1.
    EXPECT_NEAR(Camera::Main().WorldToScreen({0, 0.1f, 7})->y, 0, 0.01f);
}

TEST_F(SmallWidgetsTest, APanelKeepsClearOfTheNotch) {
    Application::Current().safeInsets.y = 72;
    const auto screen = Kit::Screen("Screen", 0);
    // The screen itself ignores the insets, so the top edge at 72 can come from the widget alone.
    screen->m_UsesSafeArea = false;
    const auto panel = Kit::Box(screen, "Panel").Fill({30, 0});
    panel.Add<SafeAreaTop>();
    Step();
    EXPECT_EQ(panel.Frame().ScreenRect(), (Rect{{30, 72}, {1250, 720}}));
}

} // namespace
} // namespace tb
