/*
 * Flights to a counter are run on a stepped clock here and read at moments chosen around their
 * expected landings. The fixture shows two tagged counters, a flight finds its target by tag, and
 * the tests then check positions, scales and arrival counts. Times add up within a test, so a
 * changed delay or duration shifts the later checks as well.
 */
#include <vector>

#include "engine/ui/Image.h"
#include "game/common/ui/FlightToCounter.h"
#include "game/common/ui/PhotoRewardFlight.h"
#include "game/common/ui/RewardFlight.h"
#include "game/framework/ui/SmartTagManager.h"
#include "support/game/ViewTest.h"

namespace hollyfen {
namespace {

class FlightToCounterTest : public ViewTest {
public:
    // Members are initialised in the order of their declaration, so the tag manager exists before
    // the two tagged nodes are shown.
    SmartTagManager& tags = ManagersHolder::Create<SmartTagManager>();
    Node& coins = Show(R"(<Node component="SmartTag" tagName="coins_counter" at="-600 300"/>)");
    Node& energy = Show(R"(<Node component="SmartTag" tagName="energy_counter" at="600 300"/>)");
};

TEST_F(FlightToCounterTest, EveryItemLandsOnTheTaggedCounterInItsTurn) {
    const FlightToCounter flight{
        .count = 3, .start = 0.2s, .interval = 0.1s, .duration = 0.5s, .bend = 0.6F, .targetTag = "energy_counter"};
    const Node* target = FlightTarget(flight);
    ASSERT_EQ(target, &energy);

    std::vector<Vec2> landings;
    std::vector<Node*> items;
    std::vector<Vec2> starts;
    // Item n sets off at 0.2 + 0.1 n seconds and flies for 0.5, so the three land at 0.7, 0.8 and
    // 0.9. The checks below fall at 0.45, 0.65, 0.75 and 0.95, with 0, 0, 1 and 3 landings behind
    // them.
    const Sequence all = FlyToCounter(owner, flight, [&](int item) {
        Node& flying = root.AddChild("item" + std::to_string(item));
        items.push_back(&flying);
        starts.push_back(flying.WorldPosition());
        return Sequence(owner)
            .Append(FlyAlong(flying, target->WorldPosition(), flight))
            .AppendCallback([&landings, &flying] { landings.push_back(flying.WorldPosition()); });
    });
    Advance(0.2s + 0.25s);
    // Bent, the way first makes for the counter's level: halfway it is nearer to it than a straight way would be.
    const Vec2 end = energy.WorldPosition();
    // The height that the middle of a straight way still lacks: a start 300 below the counter
    // gives 150, and the bent way must then be within 105.
    const float straight = std::abs((starts[0].y + end.y) / 2 - end.y);
    EXPECT_LT(std::abs(items[0]->WorldPosition().y - end.y), straight * 0.7F);
    Advance(0.2s);
    EXPECT_EQ(landings.size(), 0U);
    Advance(0.1s);
    EXPECT_EQ(landings.size(), 1U);
    Advance(0.2s);
    ASSERT_EQ(landings.size(), 3U);
    for (const Vec2 landing : landings) {
        EXPECT_NEAR(landing.x, energy.WorldPosition().x, 0.5F);
        EXPECT_NEAR(landing.y, energy.WorldPosition().y, 0.5F);
    }
    EXPECT_FALSE(all.IsPlaying());
}

TEST_F(FlightToCounterTest, APhotoRewardLandsOnItsTargetWhichShakesAndStandsStillAgainAsThePhotoFades) {
    // Pop 0.4 (a third to grow, a sixth to settle: 0.2), flight 0.5, shake 0.5, fade 0.2.
    for (const bool fadesWhileShaking : {false, true}) {
        SCOPED_TRACE(fadesWhileShaking);
        Node& target = root.AddChild("target");
        target.SetPosition({500, 200});
        auto& photo = Show(R"(<Image size="100" at="-300 -100"/>)").Require<Image>();
        // The photo lands at 0.2 + 0.5 = 0.7 seconds and the target shakes until 1.2. The fade
        // runs from 0.7 to 0.9 beside the shake, or from 1.2 to 1.4 after it. The checks at 0.72,
        // 0.8, 1.0 and 1.5 tell the two orders apart.
        const Sequence way = FlyPhotoReward(owner, photo, photo.GetNode(), target,
                                            {.startScale = Vec2::All(0.2F),
                                             .popDuration = 0.4s,
                                             .way = {.duration = 0.5s, .bend = 0.5F},
                                             .fadesWhileShaking = fadesWhileShaking});
        EXPECT_NEAR(photo.GetNode().Scale().x, 0.2F, 1e-4F);
        Advance(0.72s);
        // Landed where the target stood, which now shakes.
        EXPECT_NEAR(photo.GetNode().WorldPosition().x, 500.0F, 0.5F);
        EXPECT_NEAR(photo.GetNode().WorldPosition().y, 200.0F, 0.5F);
        EXPECT_NEAR(photo.GetNode().Scale().x, 0.3F, 1e-3F);
        Advance(0.08s);
        EXPECT_NE(target.Position(), (Vec2{500, 200}));
        EXPECT_EQ(photo.Alpha() < 1.0F, fadesWhileShaking);
        Advance(0.2s);
        // At 1.0 the photo that faded beside the shake has ended its sequence, although the target
        // still has 0.2 seconds to shake; the other has not begun to fade.
        EXPECT_EQ(way.IsPlaying(), !fadesWhileShaking);
        Advance(0.5s);
        EXPECT_FALSE(way.IsPlaying());
        EXPECT_EQ(target.Position(), (Vec2{500, 200}));
        EXPECT_EQ(photo.Alpha(), 0.0F);
    }
}

TEST_F(FlightToCounterTest, AFlightWithoutACounterHasNoTarget) {
    EXPECT_EQ(FlightTarget({.targetTag = "nowhere"}), nullptr);
    // An unset tag gives null just as an unknown one does, so a caller has one case to handle.
    EXPECT_EQ(FlightTarget({}), nullptr);
    EXPECT_EQ(FlightTarget({.targetTag = "coins_counter"}), &coins);
}

TEST_F(FlightToCounterTest, ARewardFlightCountsEachArrivalOnceAndPaysAtOnceWithNowhereToGo) {
    auto& flight = Show(R"(
        <RewardFlight flyItem="#item" intermediateFlyPosition="#via">
          <Node id="via" at="-380 60"/>
          <Node id="item" size="40" active="false"/>
        </RewardFlight>)")
                       .Require<RewardFlight>();
    // An amount of 3 flies as three items, while 25 is held down to ten.
    EXPECT_EQ(flight.ItemsFor(BigInteger(25)), 10);
    EXPECT_EQ(flight.ItemsFor(BigInteger(3)), 3);

    int arrivals = 0;
    flight.FlyItems({0, 0}, &coins, RewardFlight::Burst(4), [&arrivals] { ++arrivals; });
    Advance(0.2s);
    EXPECT_LT(arrivals, 4);
    Advance(3s);
    EXPECT_EQ(arrivals, 4);

    // Set back to zero, or the four arrivals from before would make this count nine.
    arrivals = 0;
    flight.FlyItems({0, 0}, nullptr, RewardFlight::Burst(5), [&arrivals] { ++arrivals; });
    // Without a target the five arrivals are reported within one frame, so a reward that waits for
    // them is still paid.
    StepFrames(1);
    EXPECT_EQ(arrivals, 5);
}

}  // namespace
}  // namespace hollyfen
