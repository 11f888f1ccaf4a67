/*
 * Pins down on which frame routines, delayed calls, tweens and sequences act, and what ends them.
 * An actor marks frame numbers counted from its own making, and each test compares those marks
 * after stepping a fixed number of frames. At normal time scale 60 frames make one second.
 */
#include "platform/core/Time.h"
#include "platform/scene/Pool.h"
#include "support/EngineTest.h"

namespace tb {
namespace {

using testing::ElementsAre;

class Actor final : public Component {
public:
    std::vector<long> m_Frames; // counted from the actor's making
    std::function<void()> m_Midway;

    void Mark() { m_Frames.push_back(Time::FrameCount() - m_Born); }

    Routine Pause(Wait wait) {
        co_await wait;
        Mark();
    }

    // Marks once inline and once after each stage that can cost frames, so the list of marks shows
    // where a frame was lost.
    Routine Chain() {
        Mark();
        co_await Pause(Seconds(1));
        co_await Until([] { return true; });
        Mark();
        co_await Pause(NextFrame());
    }

    Routine Interrupted() {
        co_await NextFrame();
        // The hook may stop this very routine. The code up to the next co_await still runs, so one
        // mark is made, but Chain never gets to its first.
        m_Midway();
        Mark();
        co_await Chain();
    }

    Routine Nothing() { co_return; }

    Routine Spin() {
        // Nothing() finishes at once. Awaiting it must still cost a frame, or this loop would
        // never give control back.
        for (;;) {
            co_await Nothing();
            Mark();
        }
    }

private:
    long m_Born = Time::FrameCount();
};

class MotionTest : public EngineTest {
protected:
    Object& m_Object = Object::Create("actor");
    // Declared after m_Object, because its initialiser uses it.
    Actor& m_Actor = m_Object.Add<Actor>();
};

TEST_F(MotionTest, RoutinesStartInlineAndNestWithoutLosingFrames) {
    m_Actor.SetEnabled(false);
    const RoutineHandle routine = m_Actor.StartRoutine(m_Actor.Chain());
    Step(100);
    // Starting marks 0, one second later 60. The condition is already true and costs no frame,
    // hence the second 60, and NextFrame gives 61. The disabled component does not hold any of
    // this up.
    EXPECT_THAT(m_Actor.m_Frames, ElementsAre(0, 60, 60, 61));
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(MotionTest, ARoutineEndedFromInsideStopsAtItsNextWait) {
    const std::function<void()> endings[] = {[&] { m_Actor.StopRoutines(); }, [&] { Pool::Despawn(m_Object); }};
    for (const auto& ending : endings) {
        m_Actor.m_Frames.clear();
        m_Actor.m_Midway = ending;
        m_Actor.StartRoutine(m_Actor.Interrupted());
        Step(100);
        EXPECT_EQ(m_Actor.m_Frames.size(), 1u);
    }
}

TEST_F(MotionTest, ALoopAroundAnEmptyRoutineCannotHang) {
    m_Actor.StartRoutine(m_Actor.Spin());
    Step(3);
    EXPECT_THAT(m_Actor.m_Frames, ElementsAre(1, 2, 3));
}

TEST_F(MotionTest, AnExceptionEndsOnlyItsOwnRoutine) {
    m_Actor.m_Midway = [] { throw std::runtime_error("broken"); };
    m_Actor.StartRoutine(m_Actor.Interrupted());
    m_Actor.StartRoutine(m_Actor.Pause(Seconds(0.1f)));
    // The exception makes this step report a failure, but the other routine goes on and marks
    // after 0.1 s, on frame 6.
    EXPECT_FALSE(Try("step 1")["ok"]);
    Step(10);
    EXPECT_THAT(m_Actor.m_Frames, ElementsAre(6));
}

TEST_F(MotionTest, OnlyRealTimeRunsInAPause) {
    Time::SetScale(0);
    m_Actor.StartRoutine(m_Actor.Pause(Seconds(0.1f)));
    m_Actor.StartRoutine(m_Actor.Pause(RealSeconds(0.2f)));
    m_Actor.After(0.1f, [&] { m_Actor.Mark(); });
    m_Actor.AfterReal(0.3f, [&] { m_Actor.Mark(); });
    Step(60);
    // With the scale at 0 the two game time waits never end. The real ones end after 0.2 * 60 = 12
    // and 0.3 * 60 = 18 frames.
    EXPECT_THAT(m_Actor.m_Frames, ElementsAre(12, 18));
}

TEST_F(MotionTest, TweensEndOnTheExactValueAndNeverInline) {
    // This ease overshoots its goal, so the last frame has to set the exact value instead of a
    // computed one.
    m_Object.TweenLocalJump({0.1f, 0.7f, 0.3f}, 1, 1, 0.37f).SetEase(Ease::OutBack);
    m_Object.TweenScale(2, 0).OnComplete([&] { m_Actor.Mark(); });
    // Even a tween of no duration waits for the next frame.
    EXPECT_EQ(m_Object.LocalScale(), Vec3(1));
    Step(30);
    EXPECT_EQ(m_Object.LocalPosition(), Vec3(0.1f, 0.7f, 0.3f));
    EXPECT_THAT(m_Actor.m_Frames, ElementsAre(1));
}

TEST_F(MotionTest, ASequencePlaysItsMembersInTurnOnEveryLoop) {
    Sequence(m_Object)
        .Append(m_Object.TweenLocalX(1, 0.5f))
        .Join(m_Object.TweenLocalY(2, 0.25f))
        .AppendInterval(0.25f)
        .Append(m_Object.TweenLocalX(3, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&] { m_Actor.Mark(); })
        .SetLoops(2);
    Step(48);
    // Frame 48 is 0.8 s. The last move began at 0.75 s, so it is 0.05 / 0.25 = 0.2 through: 1 +
    // 0.2 * 2 = 1.4.
    EXPECT_NEAR(m_Object.LocalPosition().x, 1.4f, 1e-4f);
    Step(100);
    EXPECT_EQ(m_Object.LocalPosition(), Vec3(3, 2, 0));
    EXPECT_THAT(m_Actor.m_Frames, ElementsAre(60, 120));
}

TEST_F(MotionTest, TweensAndCallsDieWithTheirOwner) {
    bool ran = false;
    m_Object.TweenLocalX(1, 0.1f).OnComplete([&] { ran = true; });
    m_Actor.After(0.1f, [&] { ran = true; });
    // Destroyed before any frame has run, while both are still pending.
    m_Object.Destroy();
    Step(20);
    EXPECT_FALSE(ran);
}

} // namespace
} // namespace tb
