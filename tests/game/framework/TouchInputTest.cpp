/*
 * Feeds keys, pointer presses and a game controller into the engine and reads what PlayerInput
 * makes of them. A single node tree holds the player input together with its screen button and
 * stick, and SetInputType chooses which source is read. Down and up last for one frame, so the
 * tests step a frame at a time and compare the whole state after each.
 */
#include "core/records/Json.h"
#include "engine/input/Controller.h"
#include "game/framework/touchinput/InputData.h"
#include "support/engine/EngineTest.h"

namespace hollyfen {
namespace {

constexpr PressState JustPressed{.down = true, .hold = true};
constexpr PressState Held{.hold = true};
constexpr PressState JustReleased{.up = true};

class TouchInputTest : public EngineTest {
public:
    // The frame comes first, so the result reflects input given since the previous frame. Each
    // call uses up a frame, which makes the order of calls matter.
    PressState FirstButtonNextFrame() {
        StepFrames();
        return player.firstButton.state;
    }

    Input& input = engine.GetInput();
    PlayerInput& player = Show(R"(
        <PlayerInput component="MobileButtonsController" mobileButtonsController="#self" leftUIJoystickController="#stick">
          <Field name="screenButtons"><Item controllerButton="X" button="#jump"/></Field>
          <JoystickUIButton id="jump" at="600 0" size="100"/>
          <MobileJoystickController id="stick" size="600" background="#base" directionButton="#knob">
            <Node id="base" at="-50 -50" size="200"><Node id="knob"/></Node>
          </MobileJoystickController>
        </PlayerInput>)")
                              .Require<PlayerInput>();
};

TEST_F(TouchInputTest, KeysGiveOneFrameOfDownAndUpAndNoFixedStepMissesATap) {
    input.PressKey("Space");
    input.PressKey("A");
    EXPECT_EQ(FirstButtonNextFrame(), JustPressed);
    EXPECT_EQ(FirstButtonNextFrame(), Held);
    EXPECT_EQ(player.leftHorizontal.value, -1.0F);
    // Both keys are still pressed here. Losing control has to look like a release, with one frame
    // of up, or the button would seem held for as long as control is away.
    player.ReleaseControl();
    EXPECT_EQ(FirstButtonNextFrame(), JustReleased);
    EXPECT_FALSE(player.leftHorizontal.ReceivingInput());

    player.GainControl();
    // The tap begins and ends between two frames. After two short frames the frame state is empty
    // again, while afterFixedStep still has to report the down at the next fixed step.
    input.PressKey("J");
    input.ReleaseKey("J");
    Step(1ms);
    Step(1ms);
    EXPECT_EQ(player.secondButton.state, PressState{});
    EXPECT_TRUE(StepUntil([&] { return player.secondButton.afterFixedStep.down; }, 0.05s));
}

TEST_F(TouchInputTest, TheScreenButtonReadsLikeAKey) {
    player.SetInputType(InputComponent::InputType::Mobile);
    input.PressPointer({600, 0});
    EXPECT_TRUE(Logged("jump : Down = True ; Hold = True ; Up = False"));
    EXPECT_EQ(FirstButtonNextFrame(), JustPressed);
    EXPECT_EQ(FirstButtonNextFrame(), Held);
    input.ReleasePointer({600, 0});
    EXPECT_EQ(FirstButtonNextFrame(), JustReleased);
    EXPECT_EQ(FirstButtonNextFrame(), PressState{});
}

TEST_F(TouchInputTest, TheStickAppearsUnderTheFingerAndGivesAUnitDirection) {
    player.SetInputType(InputComponent::InputType::Mobile);
    EXPECT_FALSE(Named("base").IsActive());
    input.PressPointer({100, 0});
    // The finger moves by (300, -400), a length of 500, which gives the direction (0.6, -0.8). The
    // base is centred where the press began, and the knob stops at its radius of 100: (100, 0) +
    // (60, -80) = (160, -80).
    input.MovePointer({400, -400});
    StepFrames();
    EXPECT_TRUE(Named("base").IsActive());
    EXPECT_LT(Distance(Named("knob").WorldPosition(), {160, -80}), 0.01F);
    EXPECT_FLOAT_EQ(player.leftHorizontal.value, 0.6F);
    EXPECT_FLOAT_EQ(player.leftVertical.value, -0.8F);
    EXPECT_EQ(player.rightVertical.value, 0.0F);

    input.ReleasePointer({400, -400});
    StepFrames();
    EXPECT_EQ(player.leftVertical.value, 0.0F);
    EXPECT_EQ(Named("knob").WorldPosition(), (Vec2{-50, -50}));
}

TEST_F(TouchInputTest, AControllerIsReadIntoARecordForSending) {
    struct Pad final : Controller {
        bool IsHeld(const std::string& button) const override { return button == "a"; }
        // Every axis but one rests at 0.05, a drift too small to count as received input. The
        // value -0.5 arrives as leftVertical 0.5, so the sign is turned round on the way.
        float Axis(const std::string& axis) const override { return axis == "lefty" ? -0.5F : 0.05F; }
    } pad;
    const Ambient<Controller>::Scope plugged(pad);
    player.SetInputType(InputComponent::InputType::Controller);
    StepFrames();

    const std::string json = ToJson(InputData::From(player));
    EXPECT_THAT(json, testing::StartsWith(
                          R"({"secondButton":{"down":false,"hold":false},"firstButton":{"down":true,"hold":true})"));
    EXPECT_THAT(json,
                testing::EndsWith(R"("receivingInput":false},"leftVertical":{"value":0.5,"receivingInput":true}})"));
    // The same held button is absent from this record, which takes the left axes without the
    // button state.
    EXPECT_FALSE(LeftAxisData::From(player).firstButton.hold);
}

}  // namespace
}  // namespace hollyfen
