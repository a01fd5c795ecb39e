/*
 * Drives tweens, sequences, particles and trails by hand-stepped time and compares the nodes they
 * move with values worked out beforehand. Making a tween does not move anything yet; its effects
 * come with a later update, so the tests step or advance before they look. Two small coroutines
 * wait on a tween and note when they go on, which shows whether an ending, a kill or a lost target
 * releases them.
 */
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/records/EnumNames.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/tween/Sequence.h"
#include "support/engine/EngineTest.h"

namespace hollyfen {
namespace {

using testing::ElementsAre;

using MotionTest = EngineTest;

TEST_F(MotionTest, NothingMovesInsideTheCallThatMakesIt) {
    Node& node = Show("<Node/>");
    std::string calls;
    Tween::MoveX(node, 10.0F, 0s).OnComplete(owner, [&] { calls += "tween "; });
    Sequence(owner).AppendCallback([&] { calls += "sequence "; });
    Sequence(owner).OnComplete([&] { calls += "empty "; });
    EXPECT_EQ(calls, "");
    EXPECT_EQ(node.Position().x, 0.0F);
    StepFrames();
    EXPECT_EQ(calls, "tween sequence empty ");
    EXPECT_EQ(node.Position().x, 10.0F);
}

TEST_F(MotionTest, ATweenMadeByACallbackWaitsForTheNextUpdate) {
    Node& node = Show("<Node/>");
    std::vector<float> seen;
    Sequence(owner).AppendCallback([&] {
        // The callback runs during an update, yet a tween of zero length made here leaves the node
        // at 0 when the next line reads it; the move to 10 comes with a later update.
        Tween::MoveX(node, 10.0F, 0s);
        seen.push_back(node.Position().x);
    });
    StepFrames();
    StepFrames();
    EXPECT_THAT(seen, ElementsAre(0.0F));
    EXPECT_EQ(node.Position().x, 10.0F);
}

TEST_F(MotionTest, CountedLoopsCallBackAtTheEndOfEach) {
    Node& node = Show("<Node/>");
    std::vector<int> loops;
    std::vector<int> typed;
    Sequence typing(owner);
    // Loop ends fall at 0.1, 0.2, 0.3 and 0.4 s. The step of 0.25 s passes two of them, so loops
    // holds 1 and 2; the rest of the time adds 3, 4 and then -1 from the completion.
    typing.AppendInterval(0.1s).AppendCallback([&] { typed.push_back(typing.CompletedLoops()); }).SetLoops(4);
    typing.OnLoopComplete(owner, [&] { loops.push_back(typing.CompletedLoops()); }).OnComplete(owner, [&] {
        loops.push_back(-1);
    });
    // A long frame passes several ends, and each is heard.
    Step(0.25s);
    EXPECT_THAT(loops, ElementsAre(1, 2));
    Advance(1s);
    EXPECT_THAT(loops, ElementsAre(1, 2, 3, 4, -1));
    // A callback at the end of a loop comes before that loop counts as completed.
    EXPECT_THAT(typed, ElementsAre(0, 1, 2, 3));

    int swings = 0;
    // Three swings of zero length go from 0 to 10, back to 0 and again to 10, so an odd count
    // leaves the node at the far end.
    Tween::MoveX(node, 10.0F, 0s).SetLoops(3, LoopType::Yoyo).OnLoopComplete(owner, [&] { ++swings; });
    StepFrames();
    EXPECT_EQ(swings, 3);
    EXPECT_EQ(node.Position().x, 10.0F);
}

Task<> NoteWhenReached(Tween tween, Seconds position, std::vector<float>& seen, Node& node) {
    co_await tween.Reached(position);
    seen.push_back(node.Alpha());
}

TEST_F(MotionTest, AWaitForAPositionEndsThereOrWithTheTween) {
    Node& node = Show("<Node/>");
    std::vector<float> seen;
    // Positions count without the delay: after 1.2 s the tween stands at 0.2, after another 0.2 s
    // at 0.4, where alpha is 1 - 0.4 = 0.6. The wait for 5 s lies beyond the tween's one second
    // and ends with it, at alpha 0.
    const Tween fade = Tween::Fade(node, 0.0F, 1s).SetEase(Ease::Linear).SetDelay(1s);
    NoteWhenReached(fade, 0.4s, seen, node);
    NoteWhenReached(fade, 5s, seen, node);
    Step(1.2s);
    EXPECT_THAT(seen, ElementsAre());
    Step(0.2s);
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_NEAR(seen[0], 0.6F, 1e-5F);
    Advance(1s);
    EXPECT_THAT(seen, ElementsAre(seen[0], 0.0F));
}

TEST_F(MotionTest, WhoeverWaitsForAPositionEndsWithTheTarget) {
    Node& node = Show("<Node/>");
    std::vector<float> seen;
    // Unlike a finished tween, a destroyed target does not let the wait go on: the coroutine ends
    // before its push_back, and no task stays in the scheduler.
    NoteWhenReached(Tween::Fade(node, 0.0F, 1s), 0.5s, seen, node);
    node.Destroy();
    Advance(1s);
    EXPECT_THAT(seen, ElementsAre());
    EXPECT_EQ(scheduler.TaskCount(), 0U);
}

Task<> CountAfter(Tween tween, int& count) {
    co_await tween;
    ++count;
}

TEST_F(MotionTest, EndingASequencesOwnerKillsItsStepsAndTheirAwaitersGoOn) {
    Node& node = Show("<Node/>");
    std::optional<Owner> token(std::in_place);
    int ends = 0;
    int completions = 0;
    const Tween grow = Tween::Scale(node, 2.0F, 1s).OnComplete(owner, [&] { ++completions; });
    Sequence(*token).Append(grow).OnComplete([&] { ++completions; });
    CountAfter(grow, ends);
    Advance(0.5s);
    // Ending the token kills the sequence and with it grow, half way through. The awaiter of grow
    // goes on once, while neither completion callback is called.
    token.reset();
    Advance(1s);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(grow.IsPlaying());
    EXPECT_LT(node.Scale().x, 2.0F);
}

TEST_F(MotionTest, EasesStartAtZeroEndAtOneAndOnlySomeOvershoot) {
    for (int value = 0; value <= static_cast<int>(Ease::InElastic); ++value) {
        const auto ease = static_cast<Ease>(value);
        EXPECT_EQ(Evaluate(ease, 0.0F), 0.0F) << EnumName(ease);
        EXPECT_EQ(Evaluate(ease, 1.0F), 1.0F) << EnumName(ease);
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8F), 1.0F);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2F), 0.0F);
    EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.25F), 0.125F, 1e-6F);
    EXPECT_NEAR(Evaluate(Ease::OutSine, 0.5F), std::sin(0.25F * 3.14159265F), 1e-6F);
    // Elastic eases swing past the end, a wider amplitude further, and the in-ease is the out-ease turned round.
    float highest = 0.0F;
    float higher = 0.0F;
    for (float t = 0.01F; t < 1.0F; t += 0.01F) {
        highest = std::max(highest, EaseOutElastic(t, 1.0F, 0.3F));
        higher = std::max(higher, EaseOutElastic(t, 1.7F, 0.3F));
        EXPECT_NEAR(EaseInElastic(t, 1.7F, 0.25F), 1.0F - EaseOutElastic(1.0F - t, 1.7F, 0.25F), 1e-6F);
    }
    EXPECT_GT(highest, 1.0F);
    EXPECT_GT(higher, highest);
    EXPECT_LT(EaseInElastic(0.9F, 1.2F, 0.3F), 0.0F);
}

TEST_F(MotionTest, AShakeOfOneAxisStaysOnItAndAPathThroughThreePointsPassesTheMiddle) {
    Node& box = Show(R"(<Node at="5 6"/>)");
    Node& flyer = Show("<Node/>");
    Tween::Shake(box, 0.5s, {30, 0}, 10, 90.0F, false);
    Tween::Path(flyer, {{100, 100}, {200, 0}}, 1s, PathType::CatmullRom).SetEase(Ease::Linear);
    float widest = 0.0F;
    for (int frame = 0; frame < 30; ++frame) {
        StepFrames();
        EXPECT_EQ(box.Position().y, 6.0F);
        // The shake is measured from the resting place x = 5; with a strength of 30 it must pass
        // 10 but stay within 30, while a strength of zero on y leaves 6 exactly.
        widest = std::max(widest, std::abs(box.Position().x - 5.0F));
        if (frame == 29) {
            EXPECT_LT(Distance(flyer.WorldPosition(), {100, 100}), 2.0F);
        }
    }
    EXPECT_GT(widest, 10.0F);
    EXPECT_LE(widest, 30.0F);
    Advance(1s);
    EXPECT_EQ(box.Position(), (Vec2{5, 6}));
    EXPECT_EQ(flyer.WorldPosition(), (Vec2{200, 0}));
}

TEST_F(MotionTest, EveryKindOfPathEndsAtItsLastPoint) {
    const std::vector<std::tuple<PathType, std::vector<Vec2>, Vec2>> cases{
        // Halfway along two equal straight pieces is their corner.
        {PathType::Linear, {{100, 0}, {100, 100}}, {100, 0}},
        {PathType::CatmullRom, {{100, 0}}, {50, 0}},
        // Two controls, then the end: a curve symmetric about x = 50.
        {PathType::CubicBezier, {{0, 100}, {100, 100}, {100, 0}}, {50, 75}},
    };
    // The middle of the cubic curve is (start + 3 * first control + 3 * second control + end) / 8,
    // which from (0, 0) gives x = 400 / 8 = 50 and y = 600 / 8 = 75.
    for (const auto& [type, points, halfway] : cases) {
        Node& flyer = Show("<Node/>");
        Tween::Path(flyer, points, 1s, type).SetEase(Ease::Linear);
        Step(0.5s);
        EXPECT_LT(Distance(flyer.WorldPosition(), halfway), 0.5F) << EnumName(type);
        Advance(1s);
        EXPECT_EQ(flyer.WorldPosition(), points.back()) << EnumName(type);
    }
}

TEST_F(MotionTest, CompletingJumpsToTheEndAndAnEndlessLoopOnlyStops) {
    Node& node = Show("<Node/>");
    int completions = 0;
    const Tween once = Tween::MoveX(node, 100.0F, 1s).SetLoops(3).OnComplete(owner, [&] { ++completions; });
    Step(0.1s);
    // Completing counts the loops not yet run as done, hence 3 after a tenth of the first.
    once.Complete();
    EXPECT_EQ(node.Position().x, 100.0F);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(once.CompletedLoops(), 3);

    const Tween endless =
        Tween::MoveY(node, 100.0F, 1s).SetLoops(Tween::Forever).OnComplete(owner, [&] { ++completions; });
    Step(0.5s);
    const float reached = node.Position().y;
    // Without a last loop there is no end to jump to, so the node keeps its place and the
    // completion stays uncalled.
    endless.Complete();
    Advance(1s);
    EXPECT_FALSE(endless.IsPlaying());
    EXPECT_EQ(node.Position().y, reached);
    EXPECT_EQ(completions, 1);
}

TEST_F(MotionTest, RotationGoesAllTheWayRound) {
    Node& wheel = Show("<Node/>");
    std::vector<float> seen;
    Tween::Rotate(wheel, 720.0F + 90.0F, 1s).SetEase(Ease::Linear).OnUpdate(owner, [&] {
        seen.push_back(wheel.Rotation());
    });
    Step(0.5s);
    Advance(1s);
    EXPECT_FLOAT_EQ(seen.front(), 405.0F);
    EXPECT_FLOAT_EQ(wheel.Rotation(), 810.0F);
}

using ParticleTest = EngineTest;

TEST_F(ParticleTest, ABurstEmitsForItsDurationAndTheLastParticlesDieOnTheirOwn) {
    Node& node = Show(R"(<ParticleSystem size="100" burst="5" rate="10" duration="0.5" lifetime="1 1"/>)");
    auto& particles = node.Require<ParticleSystem>();
    EXPECT_EQ(particles.Duration(), 0.5s);
    StepFrames();
    EXPECT_TRUE(particles.IsPlaying());
    Advance(0.6s);
    // Emission ends after 0.5 s, but a particle lives for 1 s, so one emitted last dies at about
    // 1.5 s; the system counts as playing until then.
    EXPECT_TRUE(particles.IsPlaying());
    Advance(1s);
    EXPECT_FALSE(particles.IsPlaying());

    particles.Play();
    StepFrames();
    particles.Stop();
    // Stopping ends the emission, but the burst just emitted keeps the system playing. Switching
    // the node off ends that at once, and switching it on makes it play again.
    EXPECT_TRUE(particles.IsPlaying());
    node.SetActive(false);
    EXPECT_FALSE(particles.IsPlaying());
    node.SetActive(true);
    EXPECT_TRUE(particles.IsPlaying());
}

TEST_F(ParticleTest, ATrailIsAsWideAsItsStartWidthWhereTheNodeJustWasAndFadesAway) {
    Node& node = Show(R"(<TrailRenderer time="0.5"/>)");
    auto& trail = node.Require<TrailRenderer>();
    trail.SetStartWidth(20.0F);
    StepFrames();
    const auto widest = [&] {
        DrawList list;
        list.Reset(Rect::Around({}, Vec2::All(1000.0F)));
        trail.Draw(list, {});
        float width = 0.0F;
        for (const auto& vertex : list.Vertices()) {
            // The trail runs along y = 0, so its widest vertex lies half a width above that line.
            width = std::max(width, vertex.position.y * 2.0F);
        }
        return width;
    };
    EXPECT_EQ(widest(), 0.0F);
    node.SetPosition({200, 0});
    StepFrames();
    EXPECT_NEAR(widest(), 20.0F, 1.0F);
    Advance(0.6s);
    EXPECT_EQ(widest(), 0.0F);
}

}  // namespace
}  // namespace hollyfen
