/*
 * Drives skeletal figures through the engine and checks what they pose, draw, raise and report.
 * The fixture writes three coloured pictures and one puppet skeleton to scratch files, and most
 * tests show that puppet from markup, set animations on numbered tracks, run frames of chosen
 * lengths, and then read the hand bone's position or the name of the first sprite drawn. Frame
 * lengths are picked against the puppet's key times, so changing the puppet text changes the
 * expected numbers throughout. The last two tests need no figure: one feeds faulty lines to the
 * reader, the other reads the pixels of a collage.
 */
#include <gtest/gtest.h>

#include "engine/draw/Collage.h"
#include "engine/draw/SpriteSource.h"
#include "engine/skeleton/ClipPlayer.h"
#include "engine/skeleton/SkeletonReader.h"
#include "support/engine/EngineTest.h"
#include "support/engine/ScratchAssets.h"

namespace hollyfen {
namespace {

// Positions count from the figure's origin even for a child: the hand rests at 60,0, which is 50
// from the arm at 10,0. With the arm turned by 90 degrees the hand is therefore at 10,50. Keys
// read time:value. The sway brings in the reach pose's 20 units evenly over 2 seconds, so it adds
// 10 at 1 second. Each picture is one plain colour, so a sprite's name tells which image a slot
// shows.
constexpr std::string_view Puppet = R"(
frame 200,200
bone arm at=10,0
bone hand parent=arm at=60,0
slot hand red
image hand blue name=fist
skin glove
  image hand green
skin bare
  image hand -

pose reach
  move hand 20,0
animation raise 1
  rotate arm 0:0 1:90:Linear
  show hand 0.5:fist
  event 0:begun 0.5:halfway 1:done
animation sway 2
  use reach 0:0 2:1 ease=Linear
)";

class SkeletonTest : public EngineTest {
protected:
    // The files must exist before a test shows any markup, because the skeleton and its images are
    // looked up by name from there.
    SkeletonTest() {
        for (const char* colour : {"red", "green", "blue"}) {
            files.Write(
                fmt::format("art/{}.svg", colour),
                fmt::format(R"(<svg width="10" height="10"><rect width="10" height="10" fill="{}"/></svg>)", colour));
        }
        files.Write("figures/puppet.skel", Puppet);
    }

    // Each call shows another figure. Tests that compare two figures call it twice and keep using
    // both references.
    SkeletonGraphic& ShowPuppet() {
        return Show(R"(<SkeletonGraphic size="400 600" skeleton="puppet"/>)").Require<SkeletonGraphic>();
    }

    // Looks only at the first command, which is enough for the puppet with its single slot. An
    // empty list means that the slot shows no image.
    static std::string Drawn(const SkeletonGraphic& figure) {
        DrawList list;
        list.Reset(Rect::Around({}, Vec2::All(1000.0F)));
        figure.Draw(list, {});
        return list.Commands().empty() ? "nothing" : list.Commands().front().sprite.Name();
    }

    // The tolerance absorbs the rounding of rotations, which seldom land on whole numbers. The
    // figure must have a bone called hand, as the result of the search is used unchecked.
    static void ExpectHandAt(SkeletonGraphic& figure, Vec2 expected) {
        const Vec2 hand = figure.FindBone("hand")->Position();
        EXPECT_LT(Distance(hand, expected), 0.01F) << hand.x << ' ' << hand.y;
    }

    ScratchAssets files;
    Owner listener;
};

TEST_F(SkeletonTest, TracksStackAndAnEndedAnimationHoldsItsLastFrame) {
    SkeletonGraphic& figure = ShowPuppet();
    figure.SetAnimation(0, "raise", false);
    figure.AddAnimation(1, "sway", true, 0s);
    RunFrame(1s);
    // The raise has just ended with the arm at 90 degrees, and the sway is halfway through, adding
    // 10 to the hand's 50: 10,60.
    ExpectHandAt(figure, {10.0F, 60.0F});
    RunFrame(1.5s);
    // The sway is at 2.5 seconds and has looped to 0.5, a quarter of the way, so it adds 5. The
    // raise does not loop and still holds both the arm and the fist.
    ExpectHandAt(figure, {10.0F, 55.0F});
    EXPECT_EQ(Drawn(figure), "blue");

    figure.State().ClearTracks();
    // A frame of no length is enough to bring back the set-up pose and the default image.
    RunFrame(0s);
    ExpectHandAt(figure, {60.0F, 0.0F});
    EXPECT_EQ(Drawn(figure), "red");
}

TEST_F(SkeletonTest, ALongFrameRaisesEveryEventOnceAndThenTheQueueGoesOn) {
    SkeletonGraphic& figure = ShowPuppet();
    std::string heard;
    figure.State().onEvent.Add(listener, [&](const std::string& name) { heard += name + ' '; });
    figure.SetAnimation(0, "raise", false)->onComplete.Add(listener, [&] { heard += "complete"; });
    figure.AddAnimation(0, "sway", true);
    EXPECT_EQ(figure.CurrentAnimationIndex(), 0);
    RunFrame(0.25s);
    // This one frame passes the keys at 0.5 and 1 and the end of the raise. The events must come
    // in key order with the completion after them, and the sway must then take over the track. The
    // next frame shows that nothing is heard twice.
    RunFrame(5s);
    RunFrame(5s);
    EXPECT_EQ(heard, "begun halfway done complete");
    EXPECT_EQ(figure.CurrentAnimationIndex(), 1);
}

TEST_F(SkeletonTest, AWaitEndsWithItsAnimationOrWhenThatIsReplaced) {
    SkeletonGraphic& figure = ShowPuppet();
    // At double speed the animation of 1 second lasts 0.5, so the wait is still open at 0.4 and
    // over at 0.6.
    const Task<> fast = figure.Play("raise", 2.0F);
    RunFrame(0.4s);
    EXPECT_FALSE(fast.IsDone());
    RunFrame(0.2s);
    EXPECT_TRUE(fast.IsDone());

    const Task<> replaced = figure.Play("raise");
    const Task<> orphaned = figure.Play("sway");
    // Replacing an animation ends its wait at once, with no frame in between, so code that awaits
    // it is not left hanging.
    EXPECT_TRUE(replaced.IsDone());
    EXPECT_THROW(figure.Play("dance"), UnknownAnimationError);
    // The failed call for an unknown name must leave the running sway and its wait alone.
    EXPECT_FALSE(orphaned.IsDone());
    figure.SetSkeleton({});
    EXPECT_TRUE(orphaned.IsDone());
}

TEST_F(SkeletonTest, AListenerMayDestroyTheFigure) {
    SkeletonGraphic& figure = ShowPuppet();
    const Weak<SkeletonGraphic> handle(figure);
    // The callback runs while the figure is being updated, so the update must not touch the figure
    // after raising the event.
    figure.SetAnimation(0, "raise", true)->onComplete.Add(listener, [&] { figure.GetNode().Destroy(); });
    RunFrame(2s);
    RunFrame(2s);
    EXPECT_FALSE(handle);
}

TEST_F(SkeletonTest, BonesGlideIntoTheNextAnimationAndAGestureLeavesNoTrace) {
    files.Write("figures/smooth.skel", "include puppet\nmix 1");
    SkeletonGraphic& figure = ShowPuppet();
    figure.SetSkeleton(SkeletonAsset::Parse("smooth"));
    figure.SetAnimation(0, "reach", true);
    // A pose can be set like an animation. On an empty track it shows at once and in full: 60 plus
    // 20.
    ExpectHandAt(figure, {80.0F, 0.0F});
    figure.State().ClearTrack(0);
    RunFrame(0.5s);
    // Half of the mix of 1 second has passed, so half of the 20 units is left.
    ExpectHandAt(figure, {70.0F, 0.0F});

    figure.PlayOver("raise");
    RunFrame(1s);
    RunFrame(1s);
    // The first second plays the raise and the second one mixes it out, leaving the hand where it
    // was at rest.
    ExpectHandAt(figure, {60.0F, 0.0F});
}

TEST_F(SkeletonTest, AFigureThatNobodyLooksAtGlidesFromThePoseThatItWouldHaveShown) {
    files.Write("figures/smooth.skel", "include puppet\nmix 1");
    SkeletonGraphic& watched = ShowPuppet();
    SkeletonGraphic& unwatched = ShowPuppet();
    for (SkeletonGraphic* figure : {&watched, &unwatched}) {
        figure->SetSkeleton(SkeletonAsset::Parse("smooth"));
        figure->SetAnimation(0, "raise", true);
    }
    const auto step = [&](Seconds time) {
        RunFrame(time);
        // Only the watched figure is drawn here. Both get the same frames, so any difference
        // between them would come from skipping work for the other one.
        Drawn(watched);
    };
    step(0.3s);
    step(0.4s);
    // The raise stands at 0.7 seconds, with the arm at 63 degrees, and this is the pose that both
    // glides have to start from.
    for (SkeletonGraphic* figure : {&watched, &unwatched}) {
        figure->SetAnimation(0, "sway", true);
    }
    step(0.25s);
    step(0.25s);
    const Vec2 hand = watched.FindBone("hand")->Position();
    ExpectHandAt(unwatched, hand);
    EXPECT_GT(Distance(hand, {70.0F, 0.0F}), 1.0F) << "The glide from the raised arm should still be under way";
}

TEST_F(SkeletonTest, LaterSkinsWinAndTheDefaultFillsTheGaps) {
    SkeletonGraphic& figure = ShowPuppet();
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{}, "red"}, {{"glove", "unknown"}, "green"}, {{"glove", "bare"}, "nothing"}, {{"bare", "glove"}, "green"}};
    // An unknown skin is passed over. The bare skin's dash is a choice of its own, to show
    // nothing, so it hides the glove when it comes later and the default image does not fill in.
    for (const auto& [skins, shown] : cases) {
        figure.SetSkins(skins);
        EXPECT_EQ(Drawn(figure), shown);
    }
}

TEST_F(SkeletonTest, AFigureForeseesWhatItMayShowLaterAndWhatItDoesNotShowNow) {
    SkeletonGraphic& figure = ShowPuppet();
    const auto foreseen = [&](float alpha) {
        DrawList list;
        list.Reset(Rect::Around({}, Vec2::All(1000.0F)));
        figure.Draw(list, {.tint = Color::White().WithAlpha(alpha)});
        std::string names;
        for (const DrawList::Foreseen& picture : list.ForeseenPictures()) {
            // Of the same whole as what it draws.
            EXPECT_NE(picture.whole, nullptr);
            // At an alpha of 0 nothing is drawn, which leaves no command to compare with.
            if (!list.Commands().empty()) {
                EXPECT_EQ(picture.whole, list.Commands().front().whole);
            }
            names += (names.empty() ? "" : " ") + picture.sprite.Name();
        }
        return names;
    };
    // The fist that raising the arm shows; faded out, the hand as well; in a glove, the glove's hand and the default
    // skin's fist; bare, nothing of the hand.
    EXPECT_EQ(foreseen(1.0F), "blue");
    EXPECT_EQ(foreseen(0.0F), "red blue");
    figure.SetSkins(std::vector<std::string>{"glove"});
    EXPECT_EQ(foreseen(1.0F), "blue");
    EXPECT_EQ(foreseen(0.0F), "green blue");
    figure.SetSkins(std::vector<std::string>{"bare"});
    EXPECT_EQ(foreseen(1.0F), "blue");
}

TEST_F(SkeletonTest, AFollowerStaysOnItsBoneInTheFittedFrame) {
    Show(R"(<Node><SkeletonGraphic id="puppet" size="400 600" at="100 0" skeleton="puppet" animation="raise"
        loop="false"/><BoneFollower name="Ring" graphic="#puppet" bone="hand"/></Node>)");
    RunFrame(1s);
    // The frame of 200 by 200 fits into 400 by 600 at the smaller ratio, 2. The hand at 10,50
    // becomes 20,100, and the figure's own offset of 100 makes that 120,100.
    EXPECT_LT(Distance(Named("Ring").WorldPosition(), {120.0F, 100.0F}), 0.01F);
}

TEST_F(SkeletonTest, AClipPlaysOnceAndSaysSo) {
    auto& player = Show(R"(<SkeletonGraphic component="ClipPlayer" clip="puppet"/>)").Require<ClipPlayer>();
    int endings = 0;
    player.onEnded.Add(listener, [&] { ++endings; });
    RunFrame(0.5s);
    EXPECT_TRUE(player.IsPlaying());
    RunFrame(1s);
    // A further frame after the end shows that the ending is not announced again.
    RunFrame(1s);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(endings, 1);
}

/// Hears the puppet's "halfway" event, as a method of its own.
struct Halfway final : Component {
    // The name given here, not the C++ name, is what the skeleton's event is matched with.
    void Describe(Fields& fields) override { fields.Method("halfway", *this, &Halfway::Heard); }
    void Heard() {
        // Counts first, since the action may destroy the node that this component belongs to. No
        // member is used after it.
        ++heard;
        RunIfSet(then);
    }

    int heard = 0;
    Action then;
};
HOLLYFEN_COMPONENT(Halfway);

TEST_F(SkeletonTest, AnEventCallsTheMethodOfItsNameAndThatMayDestroyTheFigure) {
    Node& node = Show(R"(<SkeletonGraphic size="400 600" skeleton="puppet" component="Halfway"/>)");
    auto& figure = node.Require<SkeletonGraphic>();
    auto& halfway = node.Require<Halfway>();
    figure.SetAnimation(0, "raise", true);
    RunFrame(0.75s);
    EXPECT_EQ(halfway.heard, 1);
    halfway.then = [&] { node.Destroy(); };
    const Weak<Node> handle(node);
    // The looping raise goes from 0.75 to 1.75 and passes the halfway key a second time, at 1.5,
    // which destroys the node in mid-update.
    RunFrame(1s);
    EXPECT_FALSE(handle);
}

TEST_F(SkeletonTest, AFrozenFigureHoldsItsPoseAndAnIndexPicksFromTheOrderedList) {
    SkeletonGraphic& figure = ShowPuppet();
    // The reach is not counted, as it is a pose. Valid indices are 0 for the raise and 1 for the
    // sway, and 2 yields null.
    EXPECT_EQ(figure.AnimationCount(), 2);
    EXPECT_EQ(figure.SetAnimationAt(2, false), nullptr);
    EXPECT_EQ(figure.SetAnimationAt(0, false)->animation->duration, 1.0F);
    RunFrame(0.5s);
    figure.SetTimeScale(0.0F);
    RunFrame(5s);
    // Exact comparison works because 0.5 and 0.75 have exact binary forms.
    EXPECT_EQ(figure.State().Current(0)->time, 0.5F);
    figure.SetTimeScale(1.0F);
    RunFrame(0.25s);
    EXPECT_EQ(figure.State().Current(0)->time, 0.75F);

    // The animation shows in the call that sets it, and the set-up pose once the tracks are cleared.
    figure.SetAnimationAt(1, false);
    EXPECT_EQ(figure.CurrentAnimationIndex(), 1);
    ExpectHandAt(figure, {60.0F, 0.0F});
    RunFrame(1s);
    ExpectHandAt(figure, {70.0F, 0.0F});
    figure.State().ClearTracks();
    // Applies the cleared tracks at once, without running a frame.
    figure.SnapToPose();
    ExpectHandAt(figure, {60.0F, 0.0F});
    EXPECT_EQ(figure.CurrentAnimationIndex(), -1);

    figure.FindBone("arm")->scale = {2.0F, 1.0F};
    figure.SnapToPose();
    // The doubled arm carries the hand from 50 to 100 units away from 10.
    ExpectHandAt(figure, {110.0F, 0.0F});

    figure.SetAnimation(0, "raise", false);
    figure.AddAnimation(0, "sway", false, 0.5s);
    // The delay counts from the end of the raise, so the sway starts at 1.5 seconds, between the
    // two checks at 1.4 and 1.6.
    Advance(1.4s);
    EXPECT_EQ(figure.CurrentAnimationIndex(), 0);
    Advance(0.2s);
    EXPECT_EQ(figure.CurrentAnimationIndex(), 1);
}

TEST_F(SkeletonTest, AMaskColourTintsOnlyTheMaskedSlotsOfOneCopy) {
    files.Write("figures/badged.skel", "include puppet\nslot badge red tint=mask");
    SkeletonGraphic& painted = ShowPuppet();
    SkeletonGraphic& plain = ShowPuppet();
    for (SkeletonGraphic* figure : {&painted, &plain}) {
        figure->SetSkeleton(SkeletonAsset::Parse("badged"));
    }
    painted.SetMaskColor(Color::Parse("#00ff00"));
    const auto colours = [](const SkeletonGraphic& figure) {
        DrawList list;
        list.Reset(Rect::Around({}, Vec2::All(1000.0F)));
        figure.Draw(list, {});
        // The hand's corners, then the badge's.
        std::vector<int> reds;
        // Each quad has four vertices, so this takes the first corner of each. The value is the
        // tint, not the picture's own colour: untinted is 255, and the green mask brings it to 0.
        for (std::size_t corner = 0; corner < list.Vertices().size(); corner += 4) {
            reds.push_back(list.Vertices()[corner].red);
        }
        return reds;
    };
    EXPECT_THAT(colours(painted), testing::ElementsAre(255, 0));
    EXPECT_THAT(colours(plain), testing::ElementsAre(255, 255));
}

TEST_F(SkeletonTest, AMistakeIsReportedWithItsFileAndLine) {
    files.Write("figures/loop.skel", "include loop");
    const std::vector<std::pair<std::string, std::string>> cases{{"bone a parent=b", "no bone \"b\""},
                                                                 {"bone root", "already"},
                                                                 {"bone a colour=red", "\"colour\" is not expected"},
                                                                 {"slot a missing", "no sprite \"missing\""},
                                                                 {"rotate root", "a key is missing"},
                                                                 {"rotate root 1:0 0:5", "out of order"},
                                                                 {"rotate root 0:0:Wobbly", "no ease \"Wobbly\""},
                                                                 {"move root 0:x", "x"},
                                                                 {"use first", "itself"},
                                                                 {"wiggle root", "no statement \"wiggle\""},
                                                                 {"include loop", "circle"},
                                                                 {"include ../../secret", "no file"}};
    for (const auto& [line, complaint] : cases) {
        try {
            ReadSkeleton("# A comment.\nanimation first 1\n" + line, "broken.skel");
            ADD_FAILURE() << line;
        } catch (const ParseError& error) {
            const std::string_view message = error.what();
            EXPECT_TRUE(message.starts_with("broken.skel:3: ") && message.find(complaint) != message.npos) << message;
        }
    }
}

TEST_F(SkeletonTest, ACollageBlendsItsPartsWithoutSeamsAndRoundsItsCorners) {
    const Sprite collage = MakeCollage("collage", {40.0F, 40.0F}, 10.0F, [](DrawList& list) {
        list.Quad(Sprite::Parse("red"), {}, list.View(), {});
        list.Quad(Sprite::Parse("blue"), {}, {{-20.0F, 0.0F}, {0.0F, 20.0F}}, {Color::White().WithAlpha(0.5F)});
    });
    const Bitmap pixels = collage.Source()->Job(1.0F)();
    // Pixel 0,0 lies outside the rounded corner. Pixel 25,25 is right of the centre and below it,
    // where only the red part reaches.
    EXPECT_EQ(pixels.At(0, 0).alpha, 0);
    EXPECT_EQ(pixels.At(25, 25), (Bitmap::Pixel{255, 0, 0, 255}));
    // Rows count downwards while y points up, so row 10 runs through the blue square, crossing its
    // diagonals at column 10. Half blue over red gives about 128 in every column; a pixel blended
    // twice would give about 191.
    for (int x = 5; x < 15; ++x) {
        EXPECT_NEAR(pixels.At(x, 10).blue, 128, 1) << x;
    }
}

}  // namespace
}  // namespace hollyfen
