/*
 * Drives the tween engine with frames of chosen length and compares positions, scales and other
 * values with results worked out by hand. A tween made by a static Tween call moves on with each
 * Frame, and the handle it returns can pause, kill or query it, even after it has ended. A
 * Sequence takes tweens as children and places them on its own timeline, and a routine can wait
 * for a tween to end. Where an end value is compared exactly, the tween has to land on its target
 * with no rounding left over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "TestRuntime.h"
#include "engine/core/Colored.h"
#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;

namespace {

// Keeps its color in a plain field, so Tween::Fade has a Colored to work on and the tests can read
// the alpha back directly.
struct Tint : engine::Component, engine::Colored {
    glm::vec4 color{1.0f, 0.5f, 0.25f, 1.0f};
    glm::vec4 Color() const override { return color; }
    void Color(glm::vec4 rgba) override { color = rgba; }
};

// One runtime whose frames we size by hand, so times are exact.
struct TweenFixture : ::testing::Test {
    test::TestRuntime t;
    // Refers to an object created in t, so t has to be declared first.
    engine::GameObject& box = t.Create("Box");
    void Frame(double dt) { t.runtime.Frame(dt); }
    void Frames(int n, double dt) {
        for (int i = 0; i < n; ++i) Frame(dt);
    }
    float X() const { return box.transform.LocalPosition().x; }
};

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : engine::ALL_EASES) {
        SCOPED_TRACE(std::string(engine::EaseName(e)));
        EXPECT_EQ(engine::EaseValue(e, 0.0f), 0.0f);
        EXPECT_EQ(engine::EaseValue(e, 1.0f), 1.0f);
        // The name has to lead back to the same curve, which also means that no two curves can
        // share a name.
        EXPECT_EQ(engine::EaseFromName(engine::EaseName(e)), e);
        // Continuous at the ends: no curve may jump just inside them.
        EXPECT_NEAR(engine::EaseValue(e, 1e-6f), 0.0f, 0.01f);
        EXPECT_NEAR(engine::EaseValue(e, 1.0f - 1e-6f), 1.0f, 0.01f);
    }
}

TEST(Ease, MidpointsMatchTheirCurves) {
    struct Row {
        Ease ease;
        float at, expected;
    };
    // Some of these worked out: OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, InOutQuad at 0.25 is 2 *
    // 0.25 * 0.25 = 0.125, OutCubic at 0.5 is 1 - 0.125 = 0.875. OutBounce at 0.5 is in its second
    // arc, 0.015625 above that arc's low point of 0.75.
    const Row rows[] = {
        {Ease::Linear, 0.3f, 0.3f},      {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},   {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(engine::EaseName(r.ease)));
        EXPECT_NEAR(engine::EaseValue(r.ease, r.at), r.expected, 1e-5f);
    }
    EXPECT_GT(engine::EaseValue(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    EXPECT_LT(engine::EaseValue(Ease::InBack, 0.2f), 0.0f);
}

TEST_F(TweenFixture, MoveUsesOutQuadByDefaultAndLandsExactlyAfterItsDelay) {
    box.transform.LocalPosition({0.1f, 0.0f, 0.0f});
    bool done = false;
    Tween tw = Tween::LocalMove(box.transform, {0.7f, 2.0f, 0.0f}, 1.0f).SetDelay(0.5f).OnComplete([&] { done = true; });
    Frame(0.5);
    EXPECT_FLOAT_EQ(X(), 0.1f);  // still waiting
    Frame(0.5);
    // Half of the moving time has passed and OutQuad is at 0.75, so x is 0.1 + 0.45 = 0.55.
    EXPECT_NEAR(X(), 0.1f + 0.6f * 0.75f, 1e-5f);
    EXPECT_TRUE(tw.IsPlaying());
    Frame(0.5);
    // Compared exactly on purpose: start plus distance can miss 0.7f by a rounding error, so the
    // last step must give the target itself.
    EXPECT_EQ(box.transform.LocalPosition(), glm::vec3(0.7f, 2.0f, 0.0f));
    EXPECT_TRUE(done);
    EXPECT_FALSE(tw.IsActive());
    // The handle outlives the tween safely.
    tw.SetEase(Ease::OutBack).Kill(true);
    EXPECT_FALSE(tw.IsPlaying());
}

TEST_F(TweenFixture, StartValuesAreReadWhenTheDelayEnds) {
    Tween::LocalMove(box.transform, {1.0f, 0.0f, 0.0f}, 1.0f).SetDelay(1.0f).SetEase(Ease::Linear);
    Frame(0.5);
    box.transform.LocalPosition({0.5f, 0.0f, 0.0f});  // someone moves it meanwhile
    // The delay ends here with x at 0.5, so the move covers 0.5 to 1 and its middle is 0.75. A
    // start read at creation would give 0.5 instead.
    Frame(0.5);
    Frame(0.5);
    EXPECT_NEAR(X(), 0.75f, 1e-5f);
}

TEST_F(TweenFixture, PunchSwingsAndReturnsExactlyToTheStart) {
    box.transform.LocalPosition({0.3f, -1.7f, 0.0f});
    box.transform.LocalScale(glm::vec3(1.1f));
    box.transform.LocalEulerAngles({0.0f, 0.0f, 12.5f});
    // Kept as a quaternion for the exact comparison below, since converting to Euler angles and
    // back can change the last digits.
    const glm::quat rotation = box.transform.LocalRotation();
    Tween::PunchPosition(box.transform, {0.5f, 0.2f, 0.0f}, 0.5f, 8, 0.6f);
    Tween::PunchScale(box.transform, glm::vec3(0.3f), 0.4f);
    Tween::PunchRotation(box.transform, {0.0f, 0.0f, 30.0f}, 0.45f);
    float maxOffset = 0.0f;
    // Ten frames are about 0.17 seconds, inside all three punches. The 30 frames after them bring
    // the total to 0.67 seconds, past the longest punch of 0.5.
    for (int i = 0; i < 10; ++i) {
        Frame(1.0 / 60.0);
        maxOffset = std::max(maxOffset, std::abs(X() - 0.3f));
    }
    EXPECT_GT(maxOffset, 0.1f);
    EXPECT_NE(box.transform.LocalScale(), glm::vec3(1.1f));
    Frames(30, 1.0 / 60.0);
    EXPECT_EQ(box.transform.LocalPosition(), glm::vec3(0.3f, -1.7f, 0.0f));
    EXPECT_EQ(box.transform.LocalScale(), glm::vec3(1.1f));
    EXPECT_EQ(box.transform.LocalRotation(), rotation);
}

TEST_F(TweenFixture, RestartLoopsCountStepsAndEndAtTheTarget) {
    int steps = 0, completes = 0;
    Tween::LocalMove(box.transform, {1.0f, 0.0f, 0.0f}, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(3)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    Frame(0.75);  // into the second loop: restarted from the start
    EXPECT_NEAR(X(), 0.5f, 1e-5f);
    EXPECT_EQ(steps, 1);
    // One frame crosses the ends of loops two and three. Each still reports its own step, and
    // completion is reported once.
    Frame(2.0);  // far past the end in one step
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(X(), 1.0f);
}

TEST_F(TweenFixture, YoyoLoopsComeBackAndEndlessLoopsKeepGoing) {
    // Each direction counts as a loop: 0.5 seconds out and 0.5 back, so two loops end at the start
    // and not at the target.
    Tween::LocalMove(box.transform, {1.0f, 0.0f, 0.0f}, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Frame(0.75);
    EXPECT_NEAR(X(), 0.5f, 1e-5f);  // half way back
    Frame(0.25);
    EXPECT_FLOAT_EQ(X(), 0.0f);

    Tween forever = Tween::LocalMove(box.transform, {0.0f, 2.0f, 0.0f}, 0.2f).SetLoops(-1, LoopType::Yoyo);
    Frames(100, 0.1);
    EXPECT_TRUE(forever.IsPlaying());
    // An endless tween has no last loop to end on, so completing it puts it at the target, y = 2.
    // The 10 seconds before this cover about 50 loops.
    forever.Kill(true);
    EXPECT_FLOAT_EQ(box.transform.LocalPosition().y, 2.0f);
    EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenFixture, KillStopsWithOrWithoutCompleting) {
    int completes = 0;
    Tween a = Tween::LocalMove(box.transform, {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completes; });
    Frame(0.5);
    // A plain Kill leaves the object where it stands, half way, and skips OnComplete. Kill(true)
    // below jumps to the target and calls it, although no frame has run since that tween was made.
    a.Kill();
    Frame(1.0);
    EXPECT_NEAR(X(), 0.5f, 1e-5f);
    EXPECT_EQ(completes, 0);

    Tween b = Tween::LocalMove(box.transform, {2.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completes; });
    b.Kill(true);
    EXPECT_FLOAT_EQ(X(), 2.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenFixture, KillTweensOfTouchesOnlyThatObjectAlsoInsideSequences) {
    auto& other = t.Create("Other");
    auto& tint = other.AddComponent<Tint>();
    Tween mine = Tween::Scale(box.transform, 2.0f, 1.0f);
    engine::Sequence seq = engine::Sequence::Create();
    seq.Append(Tween::LocalMove(box.transform, {1.0f, 0.0f, 0.0f}, 1.0f)).Join(Tween::Fade(tint, 0.0f, 1.0f));
    Tween theirs = Tween::LocalMove(other.transform, {3.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(Tween::IsTweening(box));
    // The two are the scale tween and the move inside the sequence. The fade shares that sequence
    // but acts on the other object, so it plays on. No frame has run yet, which is why position
    // and scale keep their first values.
    EXPECT_EQ(Tween::KillTweensOf(box.transform), 2);
    Frame(2.0);
    EXPECT_FALSE(mine.IsActive());
    EXPECT_EQ(box.transform.LocalScale(), glm::vec3(1.0f));
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FLOAT_EQ(tint.color.a, 0.0f);  // the rest of the sequence played on
    EXPECT_FLOAT_EQ(other.transform.LocalPosition().x, 3.0f);
    EXPECT_FALSE(theirs.IsActive());
}

TEST_F(TweenFixture, DestroyedTargetEndsItsTweensSilently) {
    auto& doomed = t.Create("Doomed");
    auto& tint = doomed.AddComponent<Tint>();
    bool called = false;
    Tween move = Tween::Move(doomed.transform, {5.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { called = true; });
    Tween fade = Tween::Fade(tint, 0.0f, 1.0f).OnComplete([&] { called = true; });
    engine::Sequence seq = engine::Sequence::Create();
    seq.Append(Tween::LocalMove(doomed.transform, {1.0f, 1.0f, 0.0f}, 0.5f)).Append(Tween::LocalMove(box.transform, {1.0f, 0.0f, 0.0f}, 0.5f));
    Frame(0.25);
    t.runtime.Destroy(doomed);
    Frame(0.25);  // destroyed at the end of the previous frame
    // One more second lets the sequence run out; after that TweenSystem may hold neither the
    // tweens that lost their object nor the finished ones.
    Frames(10, 0.1);
    EXPECT_FALSE(called);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FLOAT_EQ(X(), 1.0f);  // the sequence carried on with its living child
    EXPECT_EQ(t.runtime.FindSystem<engine::TweenSystem>()->ActiveCount(), 0u);
}

TEST_F(TweenFixture, SequencePlacesAppendJoinInsertIntervalsAndCallbacks) {
    auto& tint = box.AddComponent<Tint>();
    std::vector<std::string> log;
    engine::Sequence seq = engine::Sequence::Create();
    // On the timeline the move runs from 0 to 1 with the fade beside it from 0 to 0.5, the gap
    // lasts until 1.5, where the callback sits, and the scale takes 1.5 to 2.5. Insert puts the
    // rotation at 0 although it is added last.
    seq.Append(Tween::LocalMove(box.transform, {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear))
        .Join(Tween::Fade(tint, 0.0f, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("cb@" + std::to_string(t.runtime.GetTime().TimeSinceStart())); })
        .Append(Tween::Scale(box.transform, 3.0f, 1.0f).SetEase(Ease::Linear))
        .Insert(0.0f, Tween::LocalRotate(box.transform, {0.0f, 0.0f, 90.0f}, 0.5f))
        .OnComplete([&] { log.push_back("done"); });
    // Only the appended parts lengthen it: 1 + 0.5 + 1. The joined fade and the inserted rotation
    // lie inside time already covered.
    EXPECT_DOUBLE_EQ(seq.Duration(), 2.5);
    Frame(0.25);
    EXPECT_NEAR(X(), 0.25f, 1e-5f);
    EXPECT_NEAR(tint.color.a, 0.5f, 1e-5f);
    Frame(1.0);  // t = 1.25: in the interval
    EXPECT_FLOAT_EQ(X(), 1.0f);
    EXPECT_FLOAT_EQ(tint.color.a, 0.0f);
    EXPECT_NEAR(box.transform.LocalEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(box.transform.LocalScale(), glm::vec3(1.0f));
    EXPECT_TRUE(log.empty());
    Frame(0.5);  // t = 1.75: the callback at 1.5 passed, the scale runs from its own start
    ASSERT_EQ(log.size(), 1u);
    // The scale is 0.25 seconds into its own second: 1 + (3 - 1) * 0.25 = 1.5.
    EXPECT_NEAR(box.transform.LocalScale().x, 1.5f, 1e-5f);
    Frame(1.0);
    EXPECT_EQ(box.transform.LocalScale(), glm::vec3(3.0f));
    EXPECT_EQ(log.back(), "done");
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenFixture, YoyoSequencePlaysItsChildrenBackwards) {
    engine::Sequence seq = engine::Sequence::Create();
    int callbacks = 0;
    seq.Append(Tween::LocalMove(box.transform, {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear))
        .Append(Tween::LocalMove(box.transform, {1.0f, 1.0f, 0.0f}, 1.0f).SetEase(Ease::Linear))
        .InsertCallback(0.5f, [&] { ++callbacks; })
        .SetLoops(4, LoopType::Yoyo);
    // One pass lasts 2 seconds, so 2.5 is half a second into the way back, which is 1.5 on the
    // timeline.
    Frame(2.5);  // half way back down the second leg
    EXPECT_NEAR(box.transform.LocalPosition().y, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    Frame(1.0);  // half way back along the first leg
    EXPECT_NEAR(X(), 0.5f, 1e-5f);
    EXPECT_NEAR(box.transform.LocalPosition().y, 0.0f, 1e-5f);
    // This frame goes from 3.5 to 8 seconds: the rest of pass two, then passes three and four. The
    // callback at 0.5 is met going forward in passes one and three.
    Frame(4.5);
    EXPECT_EQ(box.transform.LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(callbacks, 2);  // forward passes only
}

TEST_F(TweenFixture, PauseHoldsTimeAndPlayResumes) {
    Tween tw = Tween::LocalMove(box.transform, {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Frame(0.25);
    tw.Pause();
    EXPECT_FALSE(tw.IsPlaying());
    EXPECT_TRUE(tw.IsActive());
    // Time spent paused is not made up later: the 0.25 seconds after Play lead from 0.25 to 0.5.
    Frame(5.0);
    EXPECT_NEAR(X(), 0.25f, 1e-5f);
    tw.Play();
    Frame(0.25);
    EXPECT_NEAR(X(), 0.5f, 1e-5f);
}

TEST_F(TweenFixture, PathsGoThroughEveryPointAtAnEvenSpeed) {
    // 1 unit right, then 3 up: a quarter of the way is the corner.
    Tween::LocalPath(box.transform, {{1.0f, 0.0f, 0.0f}, {1.0f, 3.0f, 0.0f}}, 1.0f).SetEase(Ease::Linear);
    Frame(0.25);
    EXPECT_NEAR(X(), 1.0f, 1e-4f);
    EXPECT_NEAR(box.transform.LocalPosition().y, 0.0f, 1e-4f);
    // The path is 1 + 3 = 4 units long, so after 0.75 of the time 3 units are done: 1 to the right
    // and 2 up.
    Frame(0.5);
    EXPECT_NEAR(box.transform.LocalPosition().y, 2.0f, 1e-4f);
    Frame(0.25);
    EXPECT_EQ(box.transform.LocalPosition(), glm::vec3(1.0f, 3.0f, 0.0f));

    auto& ball = t.Create("Ball");
    Tween::LocalPath(ball.transform, {{1.0f, 1.0f, 0.0f}, {2.0f, 0.0f, 0.0f}}, 1.0f, engine::PathType::CatmullRom)
        .SetEase(Ease::Linear);
    // The curve bends between its points, so it is sampled each frame: some sample must come close
    // to the middle point, and none may rise far above it.
    float closest = 10.0f;
    for (int i = 0; i < 100; ++i) {
        Frame(0.01);
        closest = std::min(closest, glm::length(ball.transform.LocalPosition() - glm::vec3(1.0f, 1.0f, 0.0f)));
        EXPECT_LE(ball.transform.LocalPosition().y, 1.2f);  // a smooth arc, not a wild swing
    }
    EXPECT_LT(closest, 0.02f);
    EXPECT_EQ(ball.transform.LocalPosition(), glm::vec3(2.0f, 0.0f, 0.0f));
}

TEST_F(TweenFixture, RotateTakesTheShortWayUnlessAskedToSpin) {
    box.transform.LocalEulerAngles({0.0f, 0.0f, 350.0f});
    Tween::LocalRotate(box.transform, {0.0f, 0.0f, 10.0f}, 1.0f).SetEase(Ease::Linear);
    // From 350 to 10 the short way is 20 degrees forward; half of it is 360, which reads as 0.
    Frame(0.5);
    EXPECT_NEAR(box.transform.LocalEulerAngles().z, 0.0f, 1e-3f) << "through 0, not back through 180";
    Frame(0.5);
    auto& wheel = t.Create("Wheel");
    // FastBeyond360 takes 720 as two full turns, where the short way would not move at all. An
    // eighth of the time gives 90 degrees.
    Tween::LocalRotate(wheel.transform, {0.0f, 0.0f, 720.0f}, 1.0f, engine::RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frame(0.125);
    EXPECT_NEAR(wheel.transform.LocalEulerAngles().z, 90.0f, 1e-2f);
}

namespace {
struct Waiter : engine::Component {
    std::vector<double> resumedAt;
    // The handle is taken by value, so the suspended routine keeps its own copy after the caller's
    // expression has ended.
    engine::Routine WaitFor(Tween tween) {
        co_await tween;
        resumedAt.push_back(GetRuntime().GetTime().TimeSinceStart());
    }
};
}  // namespace

TEST_F(TweenFixture, RoutinesCanAwaitATweensEnd) {
    auto& waiter = box.AddComponent<Waiter>();
    bool called = false;
    Tween tw = Tween::DelayedCall(0.5f, [&] { called = true; });
    waiter.StartRoutine(waiter.WaitFor(tw));
    Frame(0.25);
    EXPECT_TRUE(waiter.resumedAt.empty());
    Frame(0.25);  // the tween ends in this frame's tween phase; the routine sees it next frame
    EXPECT_TRUE(called);
    Frame(0.25);
    ASSERT_EQ(waiter.resumedAt.size(), 1u);
    // The third frame ends the wait at 3 * 0.25 = 0.75, one frame after the callback ran at 0.5.
    EXPECT_DOUBLE_EQ(waiter.resumedAt[0], 0.75);
}

TEST_F(TweenFixture, GenericTweensDriveAnyValueAndCallbacksMayStartMore) {
    float volume = 0.0f;
    glm::vec2 offset{0.0f};
    // The second tween is created inside the first one's completion callback, and the next frame
    // of 0.5 seconds must carry it all the way. The lambdas hold references to locals, so both
    // tweens have to end before the test returns.
    Tween::To([&] { return volume; }, [&](float v) { volume = v; }, 1.0f, 0.5f).OnComplete([&] {
        Tween::To([&] { return offset; }, [&](glm::vec2 v) { offset = v; }, glm::vec2(2.0f, -2.0f), 0.5f).SetTarget(box);
    });
    Frame(0.5);
    EXPECT_FLOAT_EQ(volume, 1.0f);
    Frame(0.5);
    EXPECT_EQ(offset, glm::vec2(2.0f, -2.0f));
}
